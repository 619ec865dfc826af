/*
 * Wires the advertising manager to a local mediation and to one journal, so that tests can compare
 * what happened, and in which order, as plain lines. The constructor fills in the settings and
 * subscribes to the manager; Start then registers the settings and runs the manager up. Between
 * the two a test can still change conditions, tuning or settings that matter to the first loads.
 * From then on Request adds its answers to the journal and Take empties it.
 */
#include "tests/framework/advertising/AdsFixture.h"

#include "framework/advertising/mediation/MaxAdvertisingServiceImplementor.h"
#include "framework/analytics/IAnalyticsManager.h"
#include "framework/core/services/Services.h"

namespace framework::advertising {
namespace {

using analytics::AnalyticsServiceType;
using analytics::EventParameters;

/// Writes each event as its name and the parameters that tell the cases apart.
struct JournalAnalytics : analytics::IAnalyticsManager {
    explicit JournalAnalytics(Ads::Lines& journal) : journal(journal) {}

    void SendEvent(const std::string& name, const EventParameters& parameters) override
    {
        std::string line = name;
        // The order of this list fixes the order of the words, and absent or empty values are
        // passed over. An ad_type of interstitial, a placement of Default and a result of True
        // give "video_ads_available interstitial Default True".
        for (const char* key : {"ad_type", "placement", "result", "status", "error_description"}) {
            if (const std::string* value = parameters.TryGet(key); value && !value->empty())
                line += " " + *value;
        }
        const std::string* connection = parameters.TryGet("connection");
        journal.push_back(connection && *connection == "0" ? line + " (offline)" : line);
    }

    using Text = const std::string&;
    // These overloads write nothing, so an event sent to chosen services leaves no line in the
    // journal.
    void SendEvent(const AnalyticsServiceType&, Text, const EventParameters&) override {}
    void SendEvent(const std::vector<AnalyticsServiceType>&, Text, const EventParameters&) override {}
    void SetUserProperty(Text, Text) override {}
    void SetUserProperty(const AnalyticsServiceType&, Text, Text) override {}
    void SetUserProperty(const std::vector<AnalyticsServiceType>&, Text, Text) override {}

    // Borrowed from the fixture, so nothing may be sent through this object once the fixture is
    // gone.
    Ads::Lines& journal;
};

} // namespace

Ads::Ads()
{
    maxSettings->sdkKey = "key";
    maxSettings->bannerId = "banner-unit";
    maxSettings->interstitialId = "interstitial-unit";
    maxSettings->rewardedId = "rewarded-unit";
    // The copied pointer shares the settings object with the fixture, so a test's edits to
    // maxSettings show in what is loaded here.
    Resources::Register("XoMaxSettings", [asset = maxSettings] { return asset; });
    Services::CreateServiceSingleton<analytics::IAnalyticsManager, JournalAnalytics>(
        std::make_shared<JournalAnalytics>(journal));

    standIn.conditions.viewer = sdk::AdViewer::Watches;
    tuning.delayBetweenInterstitials = 20;
    // The banner needs a level above this one and GameFacts starts at 5, so no banner shows until
    // a test lowers it.
    tuning.minLevelForBannerShowing = 99;
    // The addresses of fixture members are handed over, so tests can change game and tuning even
    // after Start and the manager sees it.
    settings->advertisingInfo = &game;
    settings->abTestData = {&tuning};

    const auto note = [this](const char* event) {
        // The inner lambda copies the event name, because the outer parameter is gone by the time
        // an event is raised.
        return [=, this](AdModule module, AdActionResultType result) {
            if (IsFullScreen(module))
                journal.push_back(fmt::format("{} {}", event, result));
        };
    };
    manager.OnAdShow.Subscribe(this, note("OnAdShow"));
    manager.OnAdHide.Subscribe(this, note("OnAdHide"));
}

void Ads::Start()
{
    standIn.SetKey(maxSettings->sdkKey);
    standIn.Initialize();
    // Appended after whatever a test has put in the list, so a service of the test's own stays in
    // front.
    settings->adServices.push_back(std::make_shared<MaxAdvertisingServiceImplementor>());
    Services::CreateServiceSingleton<IAdvertisingManagerSettings, AdvertisingManagerSettings>(settings);
    manager.InitializeService(Services::Container(), {this, [this] { journal.push_back("started"); }}, nullptr);
    tests::RunSeconds(0.5f);
    ASSERT_EQ(Take("started").size(), 1u);
}

void Ads::Request(AdModule module, const std::string& placement)
{
    // Runs once for each answer, not once for each request: a banner can answer twice and then
    // leaves two lines.
    const auto note = [this](AdActionResultType result) { journal.push_back("answer " + EnumName(result)); };
    manager.TryShowAdByModule(module, placement, {this, note});
}

Ads::Lines Ads::Take(std::string_view prefix)
{
    // The journal is emptied before it is filtered, so lines without the prefix are lost too.
    // After Take("answer") the other events up to then can no longer be checked.
    Lines lines = std::exchange(journal, {});
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(prefix); });
    return lines;
}

} // namespace framework::advertising
