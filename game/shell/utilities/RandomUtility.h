#pragma once

#include "game/rewards/model/RandomWeightable.h"
#include "platform/core/Random.h"

#include <concepts>
#include <string>
#include <vector>

namespace game::shell {

/// A value with its share of a weighted pick.
template <class T>
struct Weightable : rewards::RandomWeightable {
    Weightable() = default;
    Weightable(T value, float weight) : value(std::move(value)) { SetWeight(weight); }

    T value{};
};

using StringWeightable = Weightable<std::string>;

struct RandomUtility {
    /// One entry, with a chance in proportion to its weight; null for an empty list. Always draws exactly one random
    /// number. When every weight is 0 the first entry wins.
    template <std::derived_from<rewards::RandomWeightable> T>
    static const T* Random(const std::vector<T>& items)
    {
        float total = 0;
        for (const T& item : items)
            total += item.Weight();

        const float target = total * platform::Random::Value();
        float running = 0;
        for (const T& item : items) {
            running += item.Weight();
            if (target <= running)
                return &item;
        }
        return nullptr;
    }
};

} // namespace game::shell
