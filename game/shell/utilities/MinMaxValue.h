#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Math.h"

namespace game::shell {

/// An authored range. Its ends are kept as given, even when they are the wrong way round.
template <class T>
struct MinMaxValue {
    T minValue{};
    T maxValue{};

    T MinValue() const { return minValue; }
    T MaxValue() const { return maxValue; }
};

using MinMaxFloat = MinMaxValue<float>;
using MinMaxInt = MinMaxValue<int>;
using MinMaxVector2 = MinMaxValue<Vec2>;
using MinMaxVector3 = MinMaxValue<Vec3>;

} // namespace game::shell
