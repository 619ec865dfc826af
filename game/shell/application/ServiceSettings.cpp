/*
 * Builds the analytics and advertising settings and puts each in the service container under its
 * interface. The analytics record is a list of service implementors; the advertising record also
 * gets the player's advertising data, the tuning data and a set of interstitial placements. Each
 * placement is tied by name to an availability check that reads a live switch in a tuning
 * singleton. Those singletons must therefore outlive the settings. Each record is filled
 * completely before it is registered.
 */
#include "game/shell/application/ServiceSettings.h"

#include "framework/advertising/AdvertisingManagerSettings.h"
#include "framework/advertising/editor/AdvertisingEditorSettings.h"
#include "framework/advertising/editor/EditorAdvertisingServiceImplementor.h"
#include "framework/advertising/mediation/MaxAdvertisingServiceImplementor.h"
#include "framework/analytics/AnalyticsManagerSettings.h"
#include "framework/analytics/attribution/AppsFlyerAnalyticsServiceImplementor.h"
#include "framework/analytics/attribution/XoAppsFlyerSettings.h"
#include "framework/analytics/crash/FirebaseAnalyticsServiceImplementor.h"
#include "framework/analytics/crash/XoFirebaseSettings.h"
#include "framework/analytics/reporting/AppMetricaAnalyticsServiceImplementor.h"
#include "framework/core/services/Services.h"
#include "game/shell/ads/AdShowingPlacements.h"
#include "game/shell/ads/AdvertisingAbTestData.h"
#include "game/shell/ads/AdvertisingNecessaryInfo.h"
#include "game/shell/tuning/AbTestData.h"

namespace game::shell {
namespace {

using namespace framework::advertising;
using namespace framework::analytics;

/// An interstitial that follows the default rules and one tuning switch, which is read at every request.
void AddInterstitial(AdvertisingManagerSettings& settings, const char* name, const bool& isEnabled)
{
    // The check keeps a reference and not a copy, so the flag must live as long as the settings
    // do. A temporary or a local bool would compile here and leave the reference dangling. The
    // string argument is ignored because each check has a flag of its own.
    settings.adAvailabilityParameters.push_back({
        .parameterModule = AdModule::Interstitial,
        .parameterName = name,
        .availabilityCheckFunc = [&isEnabled](const std::string&) { return isEnabled; },
    });
    // The key in availabilityParametersKeys has to match the parameterName added above, as it is
    // what links the placement to its switch. Using the one name for both keeps them in step.
    settings.advertisingPlacements.push_back({
        .placementModule = AdModule::Interstitial,
        .placementName = name,
        .existedPlacementName = AdPlacementType::DefaultPlacement,
        .availabilityParametersKeys = {name},
    });
}

void AddInterstitials(AdvertisingManagerSettings& settings)
{
    using Placement = AdShowingPlacements;
    // These must stay references. Copies would be destroyed when this method returns, while the
    // checks would go on reading them.
    const AdvertisingAbTestData& ads = AdvertisingAbTestData::Instance();
    const AbTestData& tuning = AbTestData::Instance();

    // For example, if isNeedShowInterstitialAfterResult turns false during a session, the next
    // check for CompleteScreen answers false without any new registration.
    AddInterstitial(settings, Placement::CompleteScreen, ads.isNeedShowInterstitialAfterResult);
    // The two chest switches come from the general tuning data; the other five come from the
    // advertising data.
    AddInterstitial(settings, Placement::MultipleChestsHide, tuning.shouldShowInterAfterMultipleChestsScreen);
    AddInterstitial(settings, Placement::SingleChestHide, tuning.shouldShowInterAfterSingleChestScreen);
    AddInterstitial(settings, Placement::GallerySwitchTab, ads.isNeedShowInterstitialWhenSwitchingTabInGallery);
    AddInterstitial(settings, Placement::SelectItemInGallery, ads.isNeedShowInterstitialWhenSelectItemInGallery);
    AddInterstitial(settings, Placement::RouletteOpen, ads.isNeedShowInterstitialWhenRouletteOpen);
    AddInterstitial(settings, Placement::RouletteClose, ads.isNeedShowInterstitialWhenRouletteClose);
}

} // namespace

void RegisterAnalyticsSettings()
{
    // The implementors are held by shared pointers, so they live on in the settings after this
    // local list is gone.
    const AnalyticsServices services{
        std::make_shared<AppsFlyerAnalyticsServiceImplementor>(XoAppsFlyerSettings::GetAppsFlyerSettings(false)),
        std::make_shared<FirebaseAnalyticsServiceImplementor>(XoFirebaseSettings::Instance()),
        std::make_shared<AppMetricaAnalyticsServiceImplementor>(),
    };
    // Registered under the interface, which is the type a lookup has to ask for.
    Services::CreateServiceSingleton<IAnalyticsManagerSettings, AnalyticsManagerSettings>(
        std::make_shared<AnalyticsManagerSettings>(services));
}

void RegisterAdvertisingSettings()
{
    auto settings = std::make_shared<AdvertisingManagerSettings>();
    // A plain pointer to a singleton, which the settings do not own.
    settings->advertisingInfo = &AdvertisingNecessaryInfo::Instance();
    settings->adServices = {
        std::make_shared<EditorAdvertisingServiceImplementor>(AdvertisingEditorSettings::Instance()),
        std::make_shared<MaxAdvertisingServiceImplementor>(),
    };
    // The same instance whose switches AddInterstitials refers to, so the framework and the
    // availability checks share one set of values.
    settings->abTestData = {&AdvertisingAbTestData::Instance()};
    // Fills the very object that is registered below, so the placements are in place before anyone
    // can look the settings up.
    AddInterstitials(*settings);
    Services::CreateServiceSingleton<IAdvertisingManagerSettings, AdvertisingManagerSettings>(settings);
}

} // namespace game::shell
