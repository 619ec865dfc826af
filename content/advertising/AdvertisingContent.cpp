/*
 * Connects the advertising framework to its data and its looks. Settings are registered as loader
 * functions, which read their JSON file when called and copy it field by field into a typed asset.
 * The editor canvas is registered as a resource under its own path, consent receivers are listed
 * by type, and the local ad mediation gets templates for its card and banner.
 */
#include "content/advertising/AdvertisingContent.h"

#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"
#include "framework/advertising/editor/AdvertisingEditorCanvas.h"
#include "framework/advertising/editor/AdvertisingEditorSettings.h"
#include "framework/advertising/mediation/XoMaxSettings.h"
#include "framework/advertising/privacy/ConsentReceivers.h"
#include "framework/analytics/attribution/XoAppsFlyerManager.h"
#include "framework/analytics/crash/FirebaseManager.h"
#include "platform/sdk/ads/LocalAdMediation.h"
#include "platform/storage/DataNode.h"

namespace content {
namespace {

using namespace framework::advertising;

std::shared_ptr<Asset> LoadMediationSettings()
{
    const DataNode file = DataNode::Load("settings/XoMaxSettings.json");
    auto settings = std::make_shared<XoMaxSettings>();
    settings->sdkKey = file["sdkKey"].As<std::string>();
    settings->bannerId = file["bannerId"].As<std::string>();
    settings->interstitialId = file["interstitialId"].As<std::string>();
    settings->rewardedId = file["rewardedId"].As<std::string>();
    settings->bannerPosition = file["bannerPosition"].As<sdk::AdBannerPosition>();
    settings->privacyUrl = file["privacyUrl"].As<std::string>();
    settings->termsUrl = file["termsUrl"].As<std::string>();
    settings->consentApiClassesNamesIncludingAssemblies = file["consentReceivers"].As<std::vector<std::string>>();
    return settings;
}

std::shared_ptr<Asset> LoadEditorSettings()
{
    const DataNode file = DataNode::Load("settings/AdvertisingEditorSettings.json");
    auto settings = std::make_shared<AdvertisingEditorSettings>();
    // The values go in as one aggregate, whose designated names have to stay in the order in which
    // the struct declares them.
    settings->videoSettings = {.fullScreenAdDuration = file["fullScreenAdDuration"].As<float>(),
                               .interstitialCloseButtonDelay = file["interstitialCloseButtonDelay"].As<float>(),
                               .shouldUseUnscaledDeltaTime = file["shouldUseUnscaledDeltaTime"].As<bool>()};
    settings->customBannerSettings.currentDeviceDPI = file["currentDeviceDPI"].As<DeviceDPI>();
    settings->customBannerSettings.customDeviceDPI = file["customDeviceDPI"].As<int>();
    return settings;
}

} // namespace

void AddAdvertisingContent(Catalogue& catalogue)
{
    catalogue.AddSettings<XoMaxSettings>(&LoadMediationSettings);
    catalogue.AddSettings<AdvertisingEditorSettings>(&LoadEditorSettings);
    // The path serves both as the key and as the template's name, and the template is made when
    // the factory is called.
    Resources::Register(AdvertisingEditorCanvas::kResourcePath,
                        [] { return MakeTemplate(AdvertisingEditorCanvas::kResourcePath, &BuildEditorAdCanvas); });

    ConsentReceivers::Register<framework::analytics::FirebaseManager>();
    ConsentReceivers::Register<framework::analytics::XoAppsFlyerManager>();

    // Assigning the pair replaces the looks as a whole. Unlike the canvas above, these templates
    // are made right here and not through a factory.
    sdk::LocalAdMediation::Instance().looks = {.card = MakeTemplate("PlaceholderCard", &BuildPlaceholderCard),
                                               .banner = MakeTemplate("PlaceholderBanner", &BuildPlaceholderBanner)};
}

} // namespace content
