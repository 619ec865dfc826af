/*
 * Reports promotions of other applications to AppsFlyer. Impressions and clicks go out as HTTP
 * requests and ad shows as SDK events, but each passes through WithAdvertisingId first, so nothing
 * is sent until the identifier has arrived. Initialize fetches the identifier service and must
 * therefore come before any tracking. In the other direction, the manager's news of conversion
 * data is passed on as the tracker's own event.
 */
#include "framework/analytics/attribution/AppsFlyerCrossPromoTracker.h"

#include "framework/analytics/attribution/XoAppsFlyerManager.h"
#include "framework/analytics/http/EngineHttpClient.h"
#include "framework/core/identity/IAdvertisingIdentifier.h"
#include "framework/core/services/Services.h"
#include "platform/device/Application.h"
#include "platform/net/WebRequest.h"

namespace framework::analytics {
namespace {

// Impressions and clicks share these parameters, so both describe a promotion in the same way.
// currentAppId goes out twice, as af_siteid and as af_sub5. With version 1.2 and placement menu,
// af_sub1 is 1.2 and af_sub2 is menu.
EventParameters PromotionParameters(ICrossPromoAdData& data, const std::string& advertisingId,
                                    const std::string& placement, const std::string& version)
{
    return {{"pid", data.mediaSource},
            {"c", data.campaignName},
            {"af_c_id", data.campainId},
            {"af_ad", data.promotionName},
            {"af_siteid", data.currentAppId},
            {"af_sub1", version},
            {"af_sub2", placement},
            {"af_sub5", data.currentAppId},
            {"af_click_lookback", data.clickLookbackPeriod},
            {"af_viewthrough_lookback", data.viewthroughLookbackPeriod},
            {AppsFlyerCrossPromoTracker::AdIdentifierKey, advertisingId}};
}

} // namespace

// Adds the slash itself, so the base address is expected without one at its end.
std::string AppsFlyerCrossPromoTracker::BuildUrl(const std::string& baseUrl, const std::string& storeId,
                                                 const EventParameters& parameters)
{
    return EngineHttpClient::BuildUrl(baseUrl + "/" + PercentEncode(storeId), parameters);
}

std::string AppsFlyerCrossPromoTracker::CampaignName() const
{
    return XoAppsFlyerManager::GetCampaignName();
}

void AppsFlyerCrossPromoTracker::Initialize()
{
    XoAppsFlyerManager::Initialize();
    XoAppsFlyerManager::OnConversionDataReceived.Subscribe(
        this, &AppsFlyerCrossPromoTracker::XoAppsFlyerManager_OnConversionDataReceived);
    advertisingIdentifierService_ = Services::GetService<IAdvertisingIdentifier>();
}

void AppsFlyerCrossPromoTracker::TrackImpression(ICrossPromoAdData& data, const std::string& placement,
                                                 const std::string& version)
{
    // The capture copies the object that data refers to, not the reference, so the report does not
    // need the caller's data to exist when the identifier comes.
    WithAdvertisingId([=](const std::string& id) {
        XoAppsFlyerManager::TrackCrossPromoImpression(data.storeId, PromotionParameters(data, id, placement, version));
    });
}

void AppsFlyerCrossPromoTracker::TrackClickAndOpenStore(ICrossPromoAdData& data, const std::string& placement,
                                                        const std::string& version)
{
    WithAdvertisingId([=](const std::string& id) {
        // Does not wait for the HTTP answer, so a slow or failed report does not hold back the
        // store page.
        XoAppsFlyerManager::TrackCrossPromoClick(data.storeId, PromotionParameters(data, id, placement, version));
        Application::OpenUrl("market://details?id=" + PercentEncode(data.storeId));
    });
}

void AppsFlyerCrossPromoTracker::TrackAdShow(const std::string& eventName, const std::string& status,
                                             ICrossPromoAdData& data, const std::string& isWatched)
{
    WithAdvertisingId([=](const std::string& id) {
        // The media source is fixed here, whereas impressions and clicks take theirs from the
        // promotion data.
        EventParameters parameters{{"pid", "af_cross_promotion"},
                                   {"status", status},
                                   {"ad", data.promotionName},
                                   {AdIdentifierKey, id},
                                   {"appname", data.appId}};
        if (!isWatched.empty())
            parameters.emplace("is_watched", isWatched);
        XoAppsFlyerManager::LogRichEvent(eventName, parameters);
    });
}

void AppsFlyerCrossPromoTracker::WithAdvertisingId(std::function<void(const std::string&)> track)
{
    advertisingIdentifierService_->GetAdvertisingIdentifier({this, std::move(track)});
}

void AppsFlyerCrossPromoTracker::XoAppsFlyerManager_OnConversionDataReceived()
{
    // Unsubscribing first means that one Initialize passes the event on at most once. Nothing here
    // moves it off the Java thread on which the manager raises it.
    XoAppsFlyerManager::OnConversionDataReceived.UnsubscribeAll(this);
    OnConversionDataReceived.Raise();
}

} // namespace framework::analytics
