#pragma once

#include "framework/advertising/controllers/AdvertisingController.h"

namespace framework::advertising {

/// The controller of cross-promotions. It counts them in windows of a day, from the first one shown.
class CrossPromoController final : public AdvertisingController {
public:
    bool IsInterstitialAvailable() const;
    void ShowInterstitial(Text adShowingPlacement, const AdResultCallback& callback);

    /// Starts the count afresh when its window is over.
    static void UpdateInterstitialDailyData();
    static int CountInterstitialShownPerDay();
    /// Unix seconds; -1 until one has been shown.
    static int FirstInterstitialShownDataInSeconds();

private:
    bool Controls(const IEventAds& module) const override;
    void AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule adModule, AdActionResultType result,
                                     int delay, Text errorDescription, Text adIdentifier) override;
};

} // namespace framework::advertising
