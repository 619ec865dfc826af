/*
 * Reads the two facts from the global services on demand and turns later changes into the
 * interface's events. Each getter subscribes on the first call that finds its service, so a call
 * made too early is harmless and the next one tries again.
 */
#include "framework/advertising/AdsNecessaryInfoServiceImplementation.h"

#include "framework/core/events/EventDispatcher.h"
#include "framework/core/events/PrivacyEvents.h"
#include "framework/core/services/IPrivacyManager.h"
#include "framework/core/services/Services.h"
#include "framework/core/statistics/IStatisticsManager.h"

namespace framework::advertising {

bool AdsNecessaryInfoServiceImplementation::IsPersonalDataDeleted()
{
    const IPrivacyManager* privacyManager = Services::PrivacyManager();
    if (!privacyManager)
        return false;
    // The exchange returns the old flag while setting it, so repeated reads add a single
    // subscription.
    if (!std::exchange(isFollowingPrivacy_, true))
        EventDispatcher::Subscribe<PrivacyPersonalDataDeletingDetected>(
            {this, [this](const PrivacyPersonalDataDeletingDetected&) { OnPersonalDataDeletingDetect.Raise(); }});
    return privacyManager->WasPersonalDataDeleted();
}

int AdsNecessaryInfoServiceImplementation::CurrentPlayerLevel()
{
    statistics::IStatisticsManager* statisticsManager = Services::StatisticsManager();
    if (!statisticsManager)
        return -1;
    // The flag is already set when the handler runs, so its nested CurrentPlayerLevel call does
    // not subscribe again.
    if (!std::exchange(isFollowingLevel_, true))
        statisticsManager->OnCurrentLevelChanged.Subscribe(
            this, [this](int) { OnPlayerLevelUpdate.Raise(CurrentPlayerLevel()); });
    return statisticsManager->CurrentLevelNumber();
}

} // namespace framework::advertising
