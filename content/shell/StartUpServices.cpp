/*
 * Collects the services of the application in one configuration. Some are bound by their class
 * alone, others together with a template that already carries the component and its settings. The
 * catalogue must hold those templates before this runs, which is why the function is registered as
 * a factory and not called during registration.
 */
#include "content/shell/StartUpServices.h"

#include "content/advertising/AdvertisingContent.h"
#include "framework/advertising/AdvertisingManager.h"
#include "framework/advertising/mediation/MaxDebuggerService.h"
#include "framework/advertising/privacy/MaxPrivacyManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsProcessor.h"
#include "framework/android/notifications/NotificationManager.h"
#include "framework/core/abtest/RemoteAvailabilityService.h"
#include "framework/core/identity/AdvertisingIdentifierService.h"
#include "framework/core/persistence/DataStateService.h"
#include "framework/core/popups/SystemPopupService.h"
#include "framework/core/scheduling/Scheduler.h"
#include "framework/core/startup/InitializationQueueConfiguration.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "game/level/input/TouchManager.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/managers/GameManager.h"
#include "game/shell/state/StatisticsManager.h"
#include "game/ui/UiManager.h"

namespace content {

std::shared_ptr<Asset> MakeStartUpConfiguration()
{
    using namespace framework::advertising;
    using namespace framework::analytics;
    using Manager = AlwaysExistingManagerType;
    // Among the templates looked up below, `Scheduler`, `Statistics` and `Game` come from
    // `AddShellContent` and `GuiManager` from `AddUiContent`.
    const ContentStorage& catalogue = ContentStorage::Instance();

    // Each class declares its own order; this list follows it for the reader's sake.
    auto services = std::make_shared<InitializationQueueConfiguration>();
    services->AddBinding<AdvertisingIdentifierService>();
    services->AddBinding<AnalyticsManager>();
    services->AddBinding<DataStateService>();
    services->AddBinding<SystemPopupService>();
    // The template has to carry the class it is bound to: the one registered for `Scheduler` adds
    // a `Scheduler` to its root. Change one and the other must follow.
    services->AddBinding<Scheduler>(catalogue.PrefabByType(Manager::Scheduler));
    // This template comes straight from the advertising content and has no lookup by key here.
    services->AddBinding<MaxPrivacyManager>(PrivacyManagerTemplate());
    // Two different classes share this name, so both keep their namespace. The framework's is
    // bound by class alone; the shell's needs the template that lists its settings.
    services->AddBinding<statistics::StatisticsManager>();
    services->AddBinding<shell::StatisticsManager>(catalogue.PrefabByType(Manager::Statistics));
    services->AddBinding<MaxDebuggerService>();
    services->AddBinding<AnalyticsProcessor>();
    services->AddBinding<RemoteAvailabilityService>();
    services->AddBinding<AdvertisingManager>();
    services->AddBinding<framework::android::NotificationManager>();
    services->AddBinding<GameManager>(catalogue.PrefabByType(Manager::Game));
    services->AddBinding<level::TouchManager>(catalogue.PrefabByType(Manager::TouchManager));
    services->AddBinding<ui::UiManager>(catalogue.PrefabByType(Manager::GuiManager));
    return services;
}

} // namespace content
