#pragma once

#include "framework/advertising/controllers/AdvertisingController.h"

namespace framework::advertising {

/// The controller of the banner.
class BannerController final : public AdvertisingController {
public:
    bool IsBannerAvailable() const { return FindReadyService() != nullptr; }
    /// Answers Success at once when the banner is already up, otherwise with the result of its show.
    void ShowBanner(Text adShowingPlacement, const AdResultCallback& callback);
    /// Hiding a banner that is not showing is a Success too.
    void HideBanner(const AdResultCallback& callback);

private:
    bool Controls(const IEventAds& module) const override;
    void AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule adModule, AdActionResultType result,
                                     int delay, Text errorDescription, Text adIdentifier) override;

    Ref<BannerModuleImplementor> activeBanner_;
};

} // namespace framework::advertising
