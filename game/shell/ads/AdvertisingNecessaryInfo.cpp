/*
 * Supplies the advertising side with player facts, both on request and through events. Level
 * changes and the deletion of personal data are passed on after InitListeners has run.
 */
#include "game/shell/ads/AdvertisingNecessaryInfo.h"

#include "framework/core/events/EventDispatcher.h"
#include "framework/core/events/PrivacyEvents.h"
#include "framework/core/services/IPrivacyManager.h"
#include "framework/core/services/Services.h"
#include "game/shell/state/StatisticsManager.h"

namespace game::shell {

void AdvertisingNecessaryInfo::InitListeners()
{
    EventDispatcher::Subscribe<PrivacyPersonalDataDeletingDetected>(
        {this, [this](const auto&) { OnPersonalDataDeletingDetect.Raise(); }});
    // The level is read afresh through CurrentPlayerLevel, so event and getter agree.
    GameStatistics::OnLevelNumberChanged.Subscribe(this, [this] { OnPlayerLevelUpdate.Raise(CurrentPlayerLevel()); });
}

bool AdvertisingNecessaryInfo::IsPersonalDataDeleted()
{
    auto* privacy = Services::GetService<IPrivacyManager>();
    // Without a privacy service the answer is false, the same as when nothing was deleted.
    return privacy && privacy->WasPersonalDataDeleted();
}

int AdvertisingNecessaryInfo::CurrentPlayerLevel()
{
    const GameStatistics* stats = FindGameStats();
    return stats ? stats->CurrentLevel() : 0;
}

int AdvertisingNecessaryInfo::MatchesCountSinceAppStart() const
{
    const CommonStatistics* stats = FindCommonStats();
    return stats ? stats->MatchesCountSinceAppStart() : 0;
}

} // namespace game::shell
