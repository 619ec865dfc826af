/*
 * Carries calls to the AppsFlyer library on the Java side and brings its answers back as two
 * static events. Consent is recorded first, then the first Initialize hands Java two callbacks,
 * one for the outcome of the start and one for the conversion data. The campaign name is shared
 * between threads and guarded by a mutex; it comes from the conversion data or, until they arrive,
 * from a direct question to Java. Cross-promotion reports bypass the library and go out as HTTP
 * GET requests.
 */
#include "framework/analytics/attribution/XoAppsFlyerManager.h"

#include "framework/analytics/CommonEvents.h"
#include "framework/analytics/Consent.h"
#include "framework/analytics/http/EngineHttpClient.h"
#include "framework/android/XoAndroidJavaCallback.h"
#include "framework/android/XoAndroidJavaSingletone.h"
#include "framework/core/identity/DeviceInfo.h"
#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"

namespace framework::analytics {
namespace {

using android::XoAndroidJavaCallback;
using Java = android::XoAndroidJavaSingletone<XoAppsFlyerManager>;

// Set by the first Initialize that has settings and never reset, so there is at most one start in
// the life of the process.
bool isInitializationStarted = false;
bool isConsentSpecified = false;

std::mutex campaignMutex;
std::string campaignName;

/// A failure here stops the whole start-up, so it is logged in every build.
void TrackingStarted(int result, const std::string& errorDescription)
{
    // The cast also lets through numbers that are no member of the enum. They are raised without a
    // log line, and the AppsFlyer adapter sorts them out with IsEnumMember.
    const auto status = static_cast<InitializationStatus>(result);
    if (status == InitializationStatus::None)
        Log::Error("AppsFlyer initialization status {0}. Something went wrong.", status);
    else if (status == InitializationStatus::Failed)
        Log::Error("AppsFlyer initialization fail " + errorDescription);
    else if (status == InitializationStatus::Warning)
        CustomDebug::LogWarning("AppsFlyer initialization warning " + errorDescription);
    // Raised whatever the outcome, because the adapter reports its own start only when this
    // arrives.
    XoAppsFlyerManager::OnAppsFlyerInit.Raise(status);
}

void ConversionDataReceived(const std::string& result)
{
    {
        std::scoped_lock lock(campaignMutex);
        // An empty answer is stored as the default name, so from here on GetCampaignName finds a
        // name and no longer asks Java.
        campaignName = result.empty() ? XoAppsFlyerManager::DefaultCampaignName : result;
    }
    // Raised after the lock is released: a handler may call GetCampaignName, which takes the same
    // mutex, and a thread must not lock a std::mutex twice.
    XoAppsFlyerManager::OnConversionDataReceived.Raise();
}

// The arguments are taken by value because the coroutine goes on after its caller has returned;
// references could dangle once it resumes from co_await.
Task<> TrackCrossPromo(std::string endpoint, std::string appId, EventParameters parameters, Callback<bool> callback)
{
    EngineHttpClient client(std::move(endpoint));
    const std::shared_ptr<IHttpGetRequest> request = client.Get("/" + PercentEncode(appId));
    request->Parameters() = std::move(parameters);
    const Task<HttpGetResponse> send = request->SendAsync();
    const HttpGetResponse response = co_await send;
    callback(response.ResponseCode() == HttpResponseCode::Ok);
}

} // namespace

void XoAppsFlyerManager::SetUserConsent(bool isConsentAvailable)
{
    CustomDebug::LogFormat("[AppsFlyer] Requested set user consent to {0}", BoolText(isConsentAvailable));
    Java::CallStatic("XoAppsFlyerSetUserConsent", {isConsentAvailable});
    // Records that the choice was made, not what it was: a refusal also allows Initialize to go
    // on.
    isConsentSpecified = true;
    CustomDebug::LogFormat("[AppsFlyer] Set user consent to {0}", BoolText(isConsentAvailable));
}

void XoAppsFlyerManager::Initialize(const AppsFlyerSettings& settings, const std::string& deviceId)
{
    // The flag is set before consent is checked, so a call that stops for want of consent counts
    // as the first one too.
    if (std::exchange(isInitializationStarted, true) || !RequireSpecifiedConsent(isConsentSpecified))
        return;
    const auto onStarted = XoAndroidJavaCallback::ProxyCallback(&TrackingStarted, XoAndroidJavaCallback::kAtOnce);
    const auto onData = XoAndroidJavaCallback::ProxyCallback(&ConversionDataReceived, XoAndroidJavaCallback::kAtOnce);
    Java::CallStatic("XoAppsFlyerInit", {settings.developerKey, deviceId, settings.isDebugEnabled, onStarted, onData});
}

// Returns before the start if the id has to be waited for; until the id comes,
// IsInitializationStarted can still be false. The callback needs no owner, since it uses only
// static functions.
void XoAppsFlyerManager::Initialize(std::optional<bool> isDebug)
{
    DeviceInfo::RequestDeviceId(Unowned([isDebug](const std::string& deviceId) {
        Initialize(XoAppsFlyerSettings::GetAppsFlyerSettings(isDebug), deviceId);
    }));
}

bool XoAppsFlyerManager::IsInitializationStarted()
{
    return isInitializationStarted;
}

void XoAppsFlyerManager::LogRichEvent(const std::string& eventName, const EventParameters& parameters)
{
    sdk::JavaTextArray keys;
    sdk::JavaTextArray values;
    for (const auto& [key, value] : parameters) {
        keys.emplace_back(key);
        values.emplace_back(value);
    }
    // Java gets the names and values as two parallel arrays with their count. LogEvent with TEST
    // and 080 sends count 1, names holding af_param_1 and values holding 080; without parameters
    // the count is 0 and both arrays are null.
    const auto orNull = [](const sdk::JavaTextArray& array) { return array.empty() ? sdk::JavaValue() : array; };
    Java::CallStatic("XoAppsFlyerLogRichEvent",
                     {eventName, static_cast<int>(keys.size()), orNull(keys), orNull(values)});
}

void XoAppsFlyerManager::LogEvent(const std::string& eventName, const std::string& value)
{
    LogRichEvent(eventName, {{XoAppsFlyerEvents::kFirstParameter, value}});
}

std::string XoAppsFlyerManager::XoAppsFlyerGetAppsFlyerUID()
{
    return Java::CallStatic<std::string>("XoAppsFlyerGetUserID");
}

std::string XoAppsFlyerManager::GetCampaignName()
{
    std::unique_lock lock(campaignMutex);
    if (!campaignName.empty())
        return campaignName;

    // Not under the lock: the conversion data may arrive during the call, and then they win.
    lock.unlock();
    std::string answer = Java::CallStatic<std::string>("XoAppsFlyerGetCampaignName");
    lock.lock();
    // Checked again because the lock was released. If Java answered A while the conversion data
    // stored B, B stays and is returned. An empty answer leaves the name empty, so the next call
    // asks again.
    if (campaignName.empty())
        campaignName = std::move(answer);
    return campaignName;
}

void XoAppsFlyerManager::SetCustomerUserId(const std::string& customerUserId)
{
    Java::CallStatic("XoAppsFlyerSetCustomerUserId", {customerUserId});
}

void XoAppsFlyerManager::TrackCrossPromoImpression(const std::string& appId, const EventParameters& parameters,
                                                   Callback<bool> callback)
{
    TrackCrossPromo(XoAppsFlyerSettings::ImpressionEndpoint(), appId, parameters, std::move(callback)).Forget();
}

void XoAppsFlyerManager::TrackCrossPromoClick(const std::string& appId, const EventParameters& parameters,
                                              Callback<bool> callback)
{
    TrackCrossPromo(XoAppsFlyerSettings::ClickEndpoint(), appId, parameters, std::move(callback)).Forget();
}

} // namespace framework::analytics
