/*
 * Puts an optional interstitial in front of a continuation, which may therefore run after the call
 * has returned.
 */
#include "game/level/Interstitial.h"

#include "framework/advertising/IAdvertisingManager.h"
#include "framework/core/services/Services.h"

namespace game::level {

void AfterInterstitial(bool isWanted, const std::string& placement, Callback<> step)
{
    using namespace framework::advertising;
    // Null covers both an unwanted ad and an absent manager, so one test serves both.
    IAdvertisingManager* advertising = isWanted ? Services::AdvertisingManager() : nullptr;
    if (advertising)
        advertising->TryShowAdByModule(AdModule::Interstitial, placement,
                                       Unowned([step](AdActionResultType) { step(); }));
    else
        step();
}

} // namespace game::level
