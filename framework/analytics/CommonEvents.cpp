/*
 * Turns what happens with ads and levels into named events whose parameters are texts, and passes
 * them to the analytics manager through `Send`. `SendImpressionData` is the exception: it reads a
 * JSON record and logs to `FirebaseManager` directly, so neither the manager's cache nor the
 * sampling check of the processor applies to it. The class keeps no state. The event and parameter
 * names are spelled out here, and whoever evaluates the events depends on them.
 */
#include "framework/analytics/CommonEvents.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/crash/FirebaseManager.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/json/Json.h"
#include "framework/core/network/ReachabilityHandler.h"
#include "platform/core/Time.h"

namespace framework::analytics {
namespace {

/// Sessions are not tracked, but the dashboards expect the parameter.
constexpr const char* sessionId = "";

void Send(const std::string& eventName, const EventParameters& parameters)
{
    // Without a manager the event is lost, not kept: the cache for early events belongs to the
    // manager itself.
    if (IAnalyticsManager* manager = AnalyticsManager::Instance())
        manager->SendEvent(eventName, parameters);
}

std::string ConnectionFlag()
{
    // Only `NotReachable` counts as offline; every other status gives "1".
    return ReachabilityHandler::Instance().NetworkStatus() == NetworkStatus::NotReachable ? "0" : "1";
}

JsonTree ReadImpression(const std::string& json)
{
    try {
        // Both failures end in an empty tree: a parse that throws, and one that gives no value.
        // The caller can then look up keys without a check of its own.
        return Json::Deserialize<JsonTree>(json).value_or(JsonTree());
    } catch (const std::exception& error) {
        CustomDebug::LogErrorFormat("Can't read impression data: {}", error.what());
        return {};
    }
}

/// An absent key gives the empty text; a null, for what the ad SDK did not know, gives a missing value.
TypedValue TextOf(const JsonTree& record, std::string_view key)
{
    const JsonTree* member = record.Find(key);
    // With `{"country_code": null}` the country is a missing value, and with `{}` it is the empty
    // text. A member that is not a text, such as the number 5, also gives a missing value.
    if (!member)
        return std::string();
    const std::string* text = member->If<std::string>();
    return text ? TypedValue(*text) : TypedValue();
}

} // namespace

void CommonEvents::SendAdRequest(Text serviceName, Text adModule, Text adIdentifier)
{
    // The service and the ad module are part of the event name: "ads" and "banner" give
    // `ads_banner_request`. The answer, click and expire events are named in the same way.
    Send(fmt::format("{0}_{1}_request", serviceName, adModule), {{"unit_id", adIdentifier}, {"session_id", sessionId}});
}

void CommonEvents::SendAdRespond(Text serviceName, Text adModule, int delay, Text responseResultType,
                                 Text errorDescription, Text adIdentifier)
{
    // The delay is turned into text because `EventParameters` holds only strings.
    Send(fmt::format("{0}_{1}_answer", serviceName, adModule), {{"delay", std::to_string(delay)},
                                                                {"unit_id", adIdentifier},
                                                                {"status", responseResultType},
                                                                {"error_description", errorDescription},
                                                                {"session_id", sessionId}});
}

void CommonEvents::SendAdClick(Text serviceName, Text adModule, Text adIdentifier, Text placement)
{
    Send(fmt::format("{0}_{1}_click", serviceName, adModule),
         {{"placement", placement}, {"unit_id", adIdentifier}, {"session_id", sessionId}});
}

void CommonEvents::SendAdExpire(Text serviceName, Text adModule, int delay, Text adIdentifier)
{
    Send(fmt::format("{0}_{1}_expire", serviceName, adModule),
         {{"unit_id", adIdentifier}, {"delay", std::to_string(delay)}, {"session_id", sessionId}});
}

// Unlike the request and click events, this one has a fixed name, and the ad module travels as a
// parameter. The unnamed arguments are accepted but not sent, so the event does not tell which
// service showed the ad.
void CommonEvents::SendAdShow(Text /*serviceName*/, Text adModule, Text responseResultType, int /*delay*/,
                              Text /*errorDescription*/, Text /*adIdentifier*/, Text placement)
{
    Send("video_ads_started", {{"ad_type", adModule},
                               {"placement", placement},
                               {"result", responseResultType},
                               {"session_id", sessionId},
                               {"connection", ConnectionFlag()}});
}

void CommonEvents::SendAdAvailabilityCheck(Text /*serviceName*/, Text adModule, bool adAvailabilityStatus,
                                           Text adPlacement, Text errorDescription)
{
    Send("video_ads_available", {{"ad_type", adModule},
                                 {"placement", adPlacement},
                                 {"result", BoolText(adAvailabilityStatus)},
                                 {"connection", ConnectionFlag()},
                                 {"session_id", sessionId},
                                 {"error_description", errorDescription},
                                 {"eventId", std::to_string(Time::Now().Millisecond())}});
}

// The caller supplies the connection text here, while the two events above read it from the
// network status themselves. No session id is added.
void CommonEvents::SendVideoAdsWatch(Text adType, Text placement, Text result, Text connection)
{
    Send("video_ads_watch",
         {{"ad_type", adType}, {"placement", placement}, {"result", result}, {"connection", connection}});
}

void CommonEvents::SendImpressionData(Text /*serviceName*/, Text impressionJsonData, Text adIdentifier, float revenue)
{
    // A revenue of exactly 0 passes and is sent.
    if (revenue < 0)
        return;
    const JsonTree impression = ReadImpression(impressionJsonData);
    // Here the values are typed: the revenue goes out as a number, not as text. It is labelled
    // "USD" without any conversion, so the caller has to pass dollars.
    FirebaseManager::LogEvent("purchase", {{"adUnitIdentifier", adIdentifier},
                                           {"currency", "USD"},
                                           {"networkName", TextOf(impression, "network_name")},
                                           {"value", revenue},
                                           {"location", TextOf(impression, "country_code")}});
}

void CommonEvents::SendLevelStart(int levelNumber, Text levelId, const EventParameters& optionalParameters)
{
    EventParameters parameters{{"level_number", std::to_string(levelNumber)}, {"session_id", sessionId}};
    // An empty level id leaves the parameter out altogether, unlike the empty session id, which is
    // sent.
    if (!levelId.empty())
        parameters.emplace("level_id", levelId);
    // The caller's parameters are added last, after the level number, the session id and the level
    // id.
    for (const auto& [key, value] : optionalParameters)
        parameters.emplace(key, value);
    Send("level_start", parameters);
}

void CommonEvents::SendLevelFinish(const EventParameters& parameters)
{
    // The parameters go out exactly as given; the level number and the session id are not added as
    // they are for a level start.
    Send("level_finish", parameters);
}

} // namespace framework::analytics
