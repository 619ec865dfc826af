/*
 * Keeps one shared table of modules and forwards the static calls to whichever module implements
 * the interface asked for, looked up by type at the time of the call. Consent has to be specified
 * first, because `Initialize` stops without it. `Initialize` then settles which analytics module
 * is in the table and starts the modules in groups of falling priority, raising `OnInitialize`
 * after the last group. The forwarding calls do not check whether that start has finished.
 */
#include "framework/analytics/crash/FirebaseManager.h"

#include "framework/analytics/Consent.h"
#include "framework/analytics/crash/FirebaseModules.h"
#include "framework/analytics/crash/XoFirebaseSettings.h"

namespace framework::analytics {
namespace {

using ModuleList = std::vector<std::shared_ptr<IFirebaseModule>>;

// The list below must keep its analytics module at this index, or `Initialize` would replace a
// different one.
constexpr std::size_t kAnalyticsSlot = 0;

// Records that a choice was made, not which one: a refusal sets it too.
bool isConsentSpecified = false;
std::mutex modulesMutex;
// Start order comes from `InitializationPriority`, not from the position here: the initialization
// module stands fifth, yet with 100 it starts before the crash module with 0. The forwarding calls
// use the result of `GetModule` without a null test, so the table needs a module for every
// interface they name.
ModuleList firebaseModules{std::make_shared<FirebaseAnalyticsImplementation>(),
                           std::make_shared<FirebaseAuthenticationDummy>(),
                           std::make_shared<FirebaseCrashlyticsImplementation>(),
                           std::make_shared<FirebaseDatabaseDummy>(),
                           std::make_shared<FirebaseInitializationImplementation>(),
                           std::make_shared<FirebaseRemoteConfigDummy>(),
                           std::make_shared<FirebaseInstallationsDummy>()};

/// Starts the modules of the highest priority together, and the rest when those have ended, however they did.
void StartGroups(ModuleList waiting, const XoFirebaseSettings* settings)
{
    if (waiting.empty()) {
        FirebaseManager::OnInitialize.Raise();
        return;
    }
    // `std::ranges::max` requires a range that is not empty, so the check above has to stay first.
    const int priority =
        std::ranges::max(waiting, {}, &IFirebaseModule::InitializationPriority)->InitializationPriority();
    std::vector<Task<>> starts;
    ModuleList later;
    // With priorities 100, 0 and 0, the first round starts one module and defers two, the second
    // starts both, and the third finds the list empty and raises the event.
    for (const std::shared_ptr<IFirebaseModule>& candidate : waiting) {
        if (candidate->InitializationPriority() == priority)
            starts.push_back(candidate->Initialize(settings));
        else
            later.push_back(candidate);
    }
    // Each round removes at least the module that had the highest priority, so the recursion ends.
    // `later` is captured by value because the local may be gone when this runs. `settings` is
    // captured as a bare pointer and must stay valid until the last group has started.
    Tasks::WhenAll(std::move(starts)).Then(Unowned([later, settings] { StartGroups(later, settings); }));
}

} // namespace

void FirebaseManager::SetUserConsent(bool isConsentAvailable)
{
    // A later swap of the analytics module loses nothing, since the modules pass consent to the
    // static SDK and do not store it.
    GetModule<IFirebaseAnalytics>()->SetUserConsent(isConsentAvailable);
    isConsentSpecified = true;
}

void FirebaseManager::Initialize(const XoFirebaseSettings* settings)
{
    if (!RequireSpecifiedConsent(isConsentSpecified))
        return;
    // The swap must come before `StartGroups`, which works on a copy of the table and would
    // otherwise start the replaced module.
    if (!settings || !settings->ShouldSendGameAnalytics()) {
        // This lock has to end with the block: `Modules` below takes the same mutex, and one
        // thread must not lock a `std::mutex` twice.
        std::scoped_lock lock(modulesMutex);
        firebaseModules[kAnalyticsSlot] = std::make_shared<FirebaseAnalyticsAttribution>();
    }
    StartGroups(Modules(), settings);
}

ModuleList FirebaseManager::Modules()
{
    // Handing out a copy means that modules are searched and called without the lock being held.
    std::scoped_lock lock(modulesMutex);
    return firebaseModules;
}

void FirebaseManager::LogEvent(const std::string& eventName, const TypedParameters& parameters)
{
    GetModule<IFirebaseAnalytics>()->LogEvent(eventName, parameters);
}

void FirebaseManager::SetUserProperty(const std::string& propertyName, const std::string& propertyValue)
{
    GetModule<IFirebaseAnalytics>()->SetUserProperty(propertyName, propertyValue);
}

void FirebaseManager::SetScreenName(const std::string& screenName, const std::string& screenClass)
{
    GetModule<IFirebaseAnalytics>()->SetScreenName(screenName, screenClass);
}

void FirebaseManager::SetUserId(const std::string& userId)
{
    GetModule<IFirebaseAnalytics>()->SetUserId(userId);
}

void FirebaseManager::SetCrashlyticsUserMetadata(const std::string& dataKey, const std::string& dataValue)
{
    GetModule<IFirebaseCrashlytics>()->SetUserMetadata(dataKey, dataValue);
}

void FirebaseManager::SetCrashlyticsUserId(const std::string& userId)
{
    GetModule<IFirebaseCrashlytics>()->SetUserId(userId);
}

void FirebaseManager::LogException(const std::exception& exception)
{
    GetModule<IFirebaseCrashlytics>()->LogException(exception);
}

bool FirebaseManager::IsLoggedIn()
{
    return GetModule<IFirebaseAuthentication>()->IsLoggedIn();
}

void FirebaseManager::SignIn(const std::string& token, const Callback<bool>& callback)
{
    GetModule<IFirebaseAuthentication>()->SignIn(token, callback);
}

void FirebaseManager::SetUserData(const std::string& data, const Callback<bool>& callback)
{
    GetModule<IFirebaseDatabase>()->SetUserData(data, callback);
}

void FirebaseManager::GetUserData(const Callback<const std::string&>& callback)
{
    GetModule<IFirebaseDatabase>()->GetUserData(callback);
}

float FirebaseManager::GetRemoteSettingsFloat(const std::string& key)
{
    return GetModule<IFirebaseRemoteConfig>()->GetRemoteSettingsFloat(key);
}

int FirebaseManager::GetRemoteSettingsInt(const std::string& key)
{
    return GetModule<IFirebaseRemoteConfig>()->GetRemoteSettingsInt(key);
}

bool FirebaseManager::GetRemoteSettingsBool(const std::string& key)
{
    return GetModule<IFirebaseRemoteConfig>()->GetRemoteSettingsBool(key);
}

std::string FirebaseManager::GetRemoteSettingsString(const std::string& key)
{
    return GetModule<IFirebaseRemoteConfig>()->GetRemoteSettingsString(key);
}

void FirebaseManager::FetchInstanceId(const Callback<const std::string&>& callback)
{
    GetModule<IFirebaseInstallations>()->FetchInstanceId(callback);
}

} // namespace framework::analytics
