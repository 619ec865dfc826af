/*
 * Passes banner requests to the module of a started service that has an ad ready. ShowBanner keeps
 * the caller's callback and the chosen module; the show event later answers that callback, and
 * HideBanner turns to the kept module without a new search. The base class's showing flag links
 * the two.
 */
#include "framework/advertising/controllers/BannerController.h"

#include "framework/core/debug/CustomDebug.h"

namespace framework::advertising {

void BannerController::ShowBanner(Text adShowingPlacement, const AdResultCallback& callback)
{
    // An empty placement leaves the one set before in force, which is why the module below gets
    // the stored value and not the argument.
    if (!adShowingPlacement.empty())
        SetAdvertisingPlacement(adShowingPlacement);
    advertisingHideCallback_ = callback;

    const AdvertisingServiceInfo* ready = FindReadyService();
    if (IsShowing() || !ready) {
        callback(IsShowing() ? AdActionResultType::Success : AdActionResultType::NotAvailable);
        return;
    }
    SetIsShowing(true);
    activeBanner_ = static_cast<BannerModuleImplementor*>(ready->controlledElement.Get());
    activeBanner_->ShowBanner(AdvertisingPlacement());
}

void BannerController::HideBanner(const AdResultCallback& callback)
{
    if (IsShowing()) {
        if (!activeBanner_) {
            callback(AdActionResultType::Error);
            CustomDebug::Log("No active banner showing");
            return;
        }
        SetIsShowing(false);
        // The field is emptied before the module is called, so a show started from within that
        // call keeps its own module.
        std::exchange(activeBanner_, nullptr)->HideBanner();
    }
    callback(AdActionResultType::Success);
}

bool BannerController::Controls(const IEventAds& module) const
{
    return dynamic_cast<const BannerModuleImplementor*>(&module) != nullptr;
}

void BannerController::AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule adModule,
                                                   AdActionResultType result, int delay, Text errorDescription,
                                                   Text adIdentifier)
{
    AdvertisingController::AdvertisingService_OnAdShow(service, adModule, result, delay, errorDescription,
                                                       adIdentifier);
    // Taken out of the field before it runs, so that a ShowBanner made inside the callback can
    // store its own.
    std::exchange(advertisingHideCallback_, nullptr)(result);
}

} // namespace framework::advertising
