#pragma once

#include "game/rewards/roulette/SpinRouletteSettings.h"
#include "platform/core/Event.h"

namespace game::shell {
class RealtimeTimer;
}

namespace game::rewards {

/// The saved state of the wheel: its prizes, its free spin and the wait for the next one.
class SpinRouletteController final : public Trackable {
public:
    /// A timer that was never started counts as run out, so a new player's wheel is dealt in the next frame.
    explicit SpinRouletteController(std::shared_ptr<SpinRouletteSettings> settings);

    /// The timer has brought new prizes and a free spin.
    Event<> OnRefreshed;

    const SpinRouletteSettings& Settings() const { return *settings_; }

    /// Whether a free spin is ready. Spending it leaves the timer running.
    bool IsRouletteRefreshed() const;
    void SetIsRouletteRefreshed(bool isRefreshed);
    /// The prizes in wheel order; new records at every call, and none when the saved ones cannot be read.
    RewardPack LastRewardData() const;
    void SetLastRewardData(const RewardPack& pack);

    /// "11:59:58".
    std::string UiTimeForNextRefresh() const;
    Color FindSegmentColor(int index) const { return settings_->FindSegmentColor(index); }
    /// The turn, extra rounds included, that brings the middle of that segment under the pointer.
    float AngleForSegment(int elementIndexToSpin) const;

    void OnShouldRefreshRoulette();

private:
    static RealtimeTimer& RefreshTimer();

    std::shared_ptr<SpinRouletteSettings> settings_;
};

} // namespace game::rewards
