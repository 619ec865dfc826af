/*
 * Creates and drives the SDK's banner. Loads are started by the service and, after a failure, by
 * the `MaxAdUnit`, which also has the banner marked available once it is loaded. Showing and
 * hiding call the SDK and report success right away, without waiting for a callback.
 */
#include "framework/advertising/mediation/MaxBannerModuleImplementor.h"

#include "framework/advertising/mediation/XoMaxSettings.h"
#include "platform/core/Log.h"

namespace framework::advertising {

MaxBannerModuleImplementor::MaxBannerModuleImplementor(IAdvertisingService& service)
    : BannerModuleImplementor(service), unit_(*this, {.format = sdk::AdFormat::Banner,
                                                      .load = {this, &MaxBannerModuleImplementor::LoadBanner},
                                                      .onLoaded = {this, [this] { SetAvailable(true); }}})
{}

void MaxBannerModuleImplementor::LoadBanner()
{
    sdk::AdMediation& mediation = sdk::AdMediation::Instance();
    const XoMaxSettings& settings = XoMaxSettings::Instance();
    const std::string id = unit_.Id();

    // Retries come through here too, so the banner counts as unavailable until the next successful
    // answer.
    SetAvailable(false);
    Log::Info("[MaxBannerModuleImplementor - LoadBanner] " + id);
    unit_.MarkRequest();
    // A width of 0 or less is not passed on; with the default settings a phone sends 320 and a
    // tablet 728.
    if (const int width = mediation.IsTablet() ? settings.tabletBannerWidth : settings.phoneBannerWidth; width > 0)
        mediation.SetBannerWidth(id, width);
    mediation.SetBannerParameter(id, "adaptive_banner", fmt::to_string(settings.enableAdaptiveBanners));
    mediation.SetBannerParameter(id, "force_banner", fmt::to_string(settings.forceBanners));
    mediation.SetBannerParameter(id, "should_stop_auto_refresh_on_ad_expand",
                                 fmt::to_string(settings.shouldStopAutoRefreshOnAdExpand));
    // Comes last, so that the width and the parameters are already set for this id when the banner
    // is created.
    mediation.CreateBanner(id, settings.bannerPosition);
}

void MaxBannerModuleImplementor::ShowBanner(const std::string&)
{
    sdk::AdMediation::Instance().ShowBanner(unit_.Id());
    Invoke_OnAdShow(AdActionResultType::Success, unit_.ShowDelay(), "", unit_.Id());
}

void MaxBannerModuleImplementor::HideBanner()
{
    sdk::AdMediation::Instance().HideBanner(unit_.Id());
    Invoke_OnAdHide(AdActionResultType::Success, "", unit_.Id());
}

} // namespace framework::advertising
