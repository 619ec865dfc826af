/*
 * Starts Firebase and reports success only once the device's id has been passed on. The id may be
 * set beforehand through SetDeviceId; otherwise it is requested after FirebaseManager has started.
 * Both ways end in FinishInitialization, which sets the id and then raises OnServiceInitialized.
 */
#include "framework/analytics/crash/FirebaseAnalyticsServiceImplementor.h"

#include "framework/core/identity/DeviceInfo.h"

namespace framework::analytics {

void FirebaseAnalyticsServiceImplementor::SetDeviceId(const std::string& userId)
{
    savedDeviceId_ = userId;
    if (isInitialized_)
        FirebaseManager::SetUserId(userId);
}

void FirebaseAnalyticsServiceImplementor::SetUserConsent(bool isConsentAvailable)
{
    FirebaseManager::SetUserConsent(isConsentAvailable);
}

void FirebaseAnalyticsServiceImplementor::Initialize()
{
    FirebaseManager::OnInitialize.Subscribe(this, &FirebaseAnalyticsServiceImplementor::FirebaseManager_OnInitialize);
    FirebaseManager::Initialize(settings_);
}

void FirebaseAnalyticsServiceImplementor::SendEvent(const std::string& eventName, const EventParameters& parameters)
{
    // The text values are put into typed parameters here, and the task owns that copy, so it does
    // not depend on the caller's map.
    TypedParameters copy;
    for (const auto& [key, value] : parameters)
        copy.emplace(key, value);
    Tasks::Run([eventName, copy = std::move(copy)] { FirebaseManager::LogEvent(eventName, copy); }).Forget();
}

void FirebaseAnalyticsServiceImplementor::SetUserProperty(const std::string& propertyName,
                                                          const std::string& propertyValue)
{
    FirebaseManager::SetUserProperty(propertyName, propertyValue);
}

void FirebaseAnalyticsServiceImplementor::FirebaseManager_OnInitialize()
{
    FirebaseManager::OnInitialize.UnsubscribeAll(this);
    // Must be set before FinishInitialization runs: SetDeviceId passes the id on to
    // FirebaseManager only when this is true, and otherwise just stores it.
    isInitialized_ = true;
    if (savedDeviceId_.empty())
        DeviceInfo::RequestDeviceId({this, &FirebaseAnalyticsServiceImplementor::FinishInitialization});
    else
        FinishInitialization(savedDeviceId_);
}

void FirebaseAnalyticsServiceImplementor::FinishInitialization(const std::string& deviceId)
{
    SetDeviceId(deviceId);
    OnServiceInitialized.Raise(*this, InitializationStatus::Success);
}

} // namespace framework::analytics
