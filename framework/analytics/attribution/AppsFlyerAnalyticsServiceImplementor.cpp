/*
 * Connects the analytics service interface to the static XoAppsFlyerManager: consent, start and
 * events go down to it, and its answer to the start comes back as OnServiceInitialized. Consent
 * has to be set before Initialize.
 */
#include "framework/analytics/attribution/AppsFlyerAnalyticsServiceImplementor.h"

#include "platform/tasks/Task.h"

namespace framework::analytics {

void AppsFlyerAnalyticsServiceImplementor::SetUserConsent(bool isConsentAvailable)
{
    XoAppsFlyerManager::SetUserConsent(isConsentAvailable);
}

void AppsFlyerAnalyticsServiceImplementor::Initialize()
{
    // Subscribed first, because the answer may arrive on a Java thread before the next call
    // returns.
    OnAppsFlyerInit.Subscribe(this, &AppsFlyerAnalyticsServiceImplementor::XoAppsFlyerManager_OnAppsFlyerInit);
    XoAppsFlyerManager::Initialize(appsFlyerSettings_, deviceId_);
}

void AppsFlyerAnalyticsServiceImplementor::SendEvent(const std::string& eventName, const EventParameters& parameters)
{
    Tasks::Run([eventName, parameters] { XoAppsFlyerManager::LogRichEvent(eventName, parameters); }).Forget();
}

void AppsFlyerAnalyticsServiceImplementor::XoAppsFlyerManager_OnAppsFlyerInit(InitializationStatus status)
{
    OnAppsFlyerInit.UnsubscribeAll(this);
    // None is reported as Failed, and a number outside the enum as None; the else keeps the two
    // steps from chaining.
    if (status == InitializationStatus::None)
        status = InitializationStatus::Failed;
    else if (!IsEnumMember(status))
        status = InitializationStatus::None;
    OnServiceInitialized.Raise(*this, status);
}

} // namespace framework::analytics
