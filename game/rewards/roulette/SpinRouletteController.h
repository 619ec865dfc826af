#pragma once

#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "game/Vocabulary.h"

#include <memory>

namespace game::rewards {

class SpinRouletteSettings;

/// The state of the wheel: its prizes, its spin and the wait for the next free one.
class SpinRouletteController final : public Trackable {
public:
    explicit SpinRouletteController(std::shared_ptr<SpinRouletteSettings> settings) : settings_(std::move(settings)) {}

    /// Whether a free spin is ready.
    bool IsRouletteRefreshed() const { return CustomPlayerPrefs::GetBool("is_roulette_refreshed", true); }

private:
    std::shared_ptr<SpinRouletteSettings> settings_;
};

} // namespace game::rewards
