/*
 * Answers the attribution calls that arrive through a Java class by writing them to a journal. The
 * class definition at the end ties the Java method names to the functions above it. Starting up
 * reports back through two proxies, and the consent flag decides whether later events are written.
 */
#include "platform/device/DeviceIdentity.h"
#include "platform/sdk/SdkRecords.h"
#include "platform/sdk/java/StandInClasses.h"

#include <nlohmann/json.hpp>

namespace platform::sdk {
namespace {

constexpr std::string_view kJournal = "attribution";
constexpr int kStarted = 1;

// Starts true, so events logged before any consent call are kept. Atomic, because the calls that
// set and read it may come from different threads.
std::atomic<bool> hasConsent = true;

void SetUserConsent(bool isConsentAvailable)
{
    hasConsent = isConsentAvailable;
    SdkRecords::Append(kJournal, "consent", {{"given", isConsentAvailable}});
}

/// Every desktop install is organic, so the conversion data name no campaign. The key is a secret and is not kept.
void Init(const std::string& /*developerKey*/, const std::string& deviceId, bool isDebug, JavaProxyPtr onStarted,
          JavaProxyPtr onConversionData)
{
    SdkRecords::Append(kJournal, "init", {{"deviceId", deviceId}, {"debug", isDebug}});
    ReportLater(std::move(onStarted), {kStarted, ""});
    ReportLater(std::move(onConversionData), {""});
}

void LogRichEvent(const std::string& name, int count, const JavaTextArray& keys, const JavaTextArray& values)
{
    // Checked before consent, so a mismatched event throws even when it would be dropped. The loop
    // below relies on it to index `values` by the positions of `keys`.
    if (count != std::ssize(keys) || count != std::ssize(values))
        throw JavaException("The keys and values of an event do not match its count.");
    if (!hasConsent)
        return;

    JsonValue parameters = JsonValue::object();
    // A null key or value becomes empty text, and a repeated key keeps its last value.
    for (std::size_t index = 0; index < keys.size(); ++index)
        parameters[keys[index].value_or("")] = values[index].value_or("");
    SdkRecords::Append(kJournal, "event", {{"name", name}, {"parameters", parameters}});
}

void SetCustomerUserId(const std::string& id)
{
    SdkRecords::Append(kJournal, "customer-user-id", {{"id", id}});
}

} // namespace

JavaClassDefinition AttributionClass()
{
    return JavaClassDefinition()
        .Method("XoAppsFlyerSetUserConsent", &SetUserConsent)
        .Method("XoAppsFlyerInit", &Init)
        .Method("XoAppsFlyerLogRichEvent", &LogRichEvent)
        .Method("XoAppsFlyerGetUserID", &DeviceIdentity::UniqueId)
        .Method("XoAppsFlyerGetCampaignName", [] { return std::string(); })
        .Method("XoAppsFlyerSetCustomerUserId", &SetCustomerUserId);
}

} // namespace platform::sdk
