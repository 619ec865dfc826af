/*
 * Declares the AppsFlyer implementation of ICrossPromoTracker. The tracking methods share one
 * private helper that asks for the identifier, using the service that Initialize fetched, and a
 * private handler turns the manager's static event into this object's own.
 */
#pragma once

#include "framework/analytics/IAnalyticsManager.h"
#include "framework/analytics/attribution/ICrossPromoTracker.h"

namespace framework::core {
// A forward declaration is enough for the Ref member; the source file, which calls the service,
// includes the full header.
class IAdvertisingIdentifier;
}

namespace framework::analytics {

/// Each report waits for the device's advertising identifier, which goes with it.
class AppsFlyerCrossPromoTracker final : public Trackable, public ICrossPromoTracker {
public:
    static constexpr const char* AdIdentifierKey = "advertising_id";

    static std::string BuildUrl(const std::string& baseUrl, const std::string& storeId,
                                const EventParameters& parameters);

    std::string CampaignName() const override;
    void Initialize() override;
    void TrackImpression(ICrossPromoAdData& data, const std::string& placement, const std::string& version) override;
    void TrackClickAndOpenStore(ICrossPromoAdData& data, const std::string& placement,
                                const std::string& version) override;
    void TrackAdShow(const std::string& eventName, const std::string& status, ICrossPromoAdData& data,
                     const std::string& isWatched = {}) override;

private:
    // May call track after the tracking method has returned, so track has to own everything it
    // uses.
    void WithAdvertisingId(std::function<void(const std::string&)> track);
    void XoAppsFlyerManager_OnConversionDataReceived();

    Ref<IAdvertisingIdentifier> advertisingIdentifierService_;
};

} // namespace framework::analytics
