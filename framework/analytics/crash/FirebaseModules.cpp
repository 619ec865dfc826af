/*
 * Translates calls on the module interfaces into calls on the static SDK. The modules here keep no
 * state of their own, so exchanging the full analytics module for the attribution one leaves the
 * consent and user id already given to the SDK in place. Event parameters are converted by type on
 * the way, since the SDK accepts fewer types than `TypedValue` holds.
 */
#include "framework/analytics/crash/FirebaseModules.h"

#include "framework/analytics/CommonEvents.h"
#include "framework/core/debug/CustomDebug.h"
#include "platform/core/Log.h"
#include "platform/sdk/analytics/CrashAnalyticsSdk.h"

namespace framework::analytics {
namespace {

using Sdk = sdk::CrashAnalyticsSdk;

/// The SDK knows texts, 64-bit integers and doubles.
struct ToSdkValue {
    // A missing value is sent as text, so its key still appears in the event.
    Sdk::Value operator()(std::monostate) const { return "null"; }
    Sdk::Value operator()(const std::string& text) const { return text; }
    // `bool` does not satisfy `std::signed_integral`, so without this overload `std::visit` would
    // not compile.
    Sdk::Value operator()(bool flag) const { return BoolText(flag); }
    // Takes both `int` and `std::int64_t`. The braces refuse narrowing, so a wider integer could
    // not be cut short unnoticed.
    Sdk::Value operator()(std::signed_integral auto number) const { return std::int64_t{number}; }
    // A `float` keeps the value it really holds, so 0.1f arrives as about 0.10000000149.
    Sdk::Value operator()(std::floating_point auto number) const { return double{number}; }
};

} // namespace

Task<> FirebaseInitializationImplementation::Initialize(const XoFirebaseSettings*)
{
    const Task<sdk::DependencyStatus> check = Sdk::CheckDependencies();
    const sdk::DependencyStatus status = co_await check;
    // A failed check is not thrown, so this task still ends normally. The `else` ties verbose
    // output to a passed check.
    if (status != sdk::DependencyStatus::Available)
        Log::Error("Could not resolve all Firebase dependencies: {0}", status);
    else if (CustomDebug::Enable())
        Sdk::SetVerbose(true);
}

void FirebaseAnalyticsAttribution::SetUserConsent(bool isConsentAvailable)
{
    // Logged before and after the SDK call, so a first line without the second shows that the call
    // did not return normally.
    CustomDebug::LogFormat("[Firebase] Requested set user consent to {0}", BoolText(isConsentAvailable));
    Sdk::SetCollectionEnabled(isConsentAvailable);
    CustomDebug::LogFormat("[Firebase] Set user consent to {0}", BoolText(isConsentAvailable));
}

void FirebaseAnalyticsAttribution::SetUserId(const std::string& userId)
{
    Sdk::SetUserId(userId);
}

void FirebaseAnalyticsImplementation::LogEvent(const std::string& eventName, const TypedParameters& parameters)
{
    Sdk::Parameters sdkParameters;
    for (const auto& [key, value] : parameters)
        sdkParameters.emplace(key, std::visit(ToSdkValue(), value));
    Sdk::LogEvent(eventName, sdkParameters);
}

void FirebaseAnalyticsImplementation::SetUserProperty(const std::string& propertyName, const std::string& propertyValue)
{
    Sdk::SetUserProperty(propertyName, propertyValue);
}

void FirebaseAnalyticsImplementation::SetScreenName(const std::string& screenName, const std::string& screenClass)
{
    Sdk::SetScreen(screenName, screenClass);
}

void FirebaseCrashlyticsImplementation::SetUserMetadata(const std::string& dataKey, const std::string& dataValue)
{
    Sdk::SetCrashKey(dataKey, dataValue);
}

void FirebaseCrashlyticsImplementation::SetUserId(const std::string& userId)
{
    Sdk::SetCrashUserId(userId);
}

void FirebaseCrashlyticsImplementation::LogException(const std::exception& exception)
{
    Sdk::RecordException(exception);
}

} // namespace framework::analytics
