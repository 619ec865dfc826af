/*
 * Deals the wheel's prizes on a timer and keeps them, with the free-spin flag, in the player's
 * preferences. When the time is over, `OnShouldRefreshRoulette` saves a new pack, allows a free
 * spin, restarts the timer and tells the listeners. The screen then reads the pack and the flag
 * back through this class, so both outlast a restart of the game.
 */
#include "game/rewards/roulette/SpinRouletteController.h"

#include "framework/core/debug/CustomDebug.h"
#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/reminders/NotificationKeys.h"
#include "game/shell/reminders/Reminders.h"
#include "game/shell/state/GamePrefs.h"
#include "game/shell/timers/TimersUpdateManager.h"

namespace game::rewards {

SpinRouletteController::SpinRouletteController(std::shared_ptr<SpinRouletteSettings> settings)
    : settings_(std::move(settings))
{
    // Saved prizes that are lost are dealt again now, or every spin until the timer ran out would win nothing.
    if (RefreshTimer().IsTimerActive() && LastRewardData().empty())
        RefreshTimer().Stop();
    // Set before `Initialize`, so that a time over reported from then on finds its handler.
    RefreshTimer().SetTimeOverCallback({this, &SpinRouletteController::OnShouldRefreshRoulette});
    RefreshTimer().Initialize();
}

bool SpinRouletteController::IsRouletteRefreshed() const
{
    return CustomPlayerPrefs::GetBool(GamePrefs::Proposal::IsRouletteRefreshed, false);
}

void SpinRouletteController::SetIsRouletteRefreshed(bool isRefreshed)
{
    CustomPlayerPrefs::SetBool(GamePrefs::Proposal::IsRouletteRefreshed, isRefreshed);
}

RewardPack SpinRouletteController::LastRewardData() const
{
    // The pack is returned only when all its records could be read. One bad record discards the
    // whole pack, and the caller gets an empty one.
    try {
        RewardPack pack;
        for (const std::string& json :
             CustomPlayerPrefs::GetObjectValue<std::vector<std::string>>(GamePrefs::Proposal::LastSpinRouletteReward))
            pack.push_back(PolymorphicObject::FromJson<RewardData>(json));
        return pack;
    } catch (const std::exception& error) {
        CustomDebug::LogWarning(fmt::format("The roulette's saved prizes cannot be read: {}", error.what()));
        return {};
    }
}

void SpinRouletteController::SetLastRewardData(const RewardPack& pack)
{
    std::vector<std::string> records;
    // Each record is dereferenced, so the pack must hold no null.
    for (const RewardDataPtr& record : pack)
        records.push_back(record->ToJson());
    CustomPlayerPrefs::SetObjectValue(GamePrefs::Proposal::LastSpinRouletteReward, records);
}

std::string SpinRouletteController::UiTimeForNextRefresh() const
{
    return RefreshTimer().UiTimeLeft();
}

float SpinRouletteController::AngleForSegment(int elementIndexToSpin) const
{
    const SpinRouletteSettings::Wheel& wheel = settings_->GetWheel();
    // The half aims at the middle of a segment, not its edge. With 45 degrees a segment, index 2
    // and 5 extra rounds, this gives 45 * 2.5 + 5 * 360 = 1912.5.
    return wheel.anglesLimitForSegment * (static_cast<float>(elementIndexToSpin) + 0.5f) +
           static_cast<float>(wheel.additionalRoundsForSpin) * 360;
}

void SpinRouletteController::OnShouldRefreshRoulette()
{
    // The pack and the flag are saved before `OnRefreshed` is raised, because the screen's handler
    // reads both at once. The flag is a plain yes or no, so free spins left unused do not add up.
    SetLastRewardData(settings_->GetRewardPack());
    SetIsRouletteRefreshed(true);
    RefreshTimer().Start(settings_->SecondsForFreeSpin());
    Reminders::Book(NotificationKeys::Id::RouletteRefresh, TimeSpan::FromSeconds(settings_->SecondsForFreeSpin()));
    OnRefreshed.Raise();
}

RealtimeTimer& SpinRouletteController::RefreshTimer()
{
    return Game().TimersUpdate()->RouletteRefreshTimer();
}

} // namespace game::rewards
