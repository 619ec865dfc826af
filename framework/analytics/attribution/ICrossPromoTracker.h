#pragma once

#include "framework/Vocabulary.h"

namespace framework::analytics {

/// One of the maker's other applications, as it is promoted in this one.
struct CrossPromoAdData {
    std::string appId;
    std::string appName;
    std::string storeId;
    std::string storeUrl;
    std::string deepLink;
    std::string videoPortraitUrl;
    std::string videoLandscapeUrl;
    std::string campaignName;
    std::string campainId;
    std::string clickLookbackPeriod;
    std::string viewthroughLookbackPeriod;
    std::string mediaSource;
    std::string portraitContentName;
    std::string promotionId;
    std::string promotionName;
    std::string landscapeContentName;
    std::string currentAppId;
};

using ICrossPromoAdData = const CrossPromoAdData;

/// Tells the attribution service about promotions that were shown and clicked.
class ICrossPromoTracker {
public:
    Event<> OnConversionDataReceived;

    virtual ~ICrossPromoTracker() = default;

    virtual std::string CampaignName() const = 0;
    virtual void Initialize() = 0;
    virtual void TrackImpression(ICrossPromoAdData& data, const std::string& placement, const std::string& version) = 0;
    virtual void TrackClickAndOpenStore(ICrossPromoAdData& data, const std::string& placement,
                                        const std::string& version) = 0;
    /// An empty `isWatched` is left out.
    virtual void TrackAdShow(const std::string& eventName, const std::string& status, ICrossPromoAdData& data,
                             const std::string& isWatched = {}) = 0;
};

} // namespace framework::analytics
