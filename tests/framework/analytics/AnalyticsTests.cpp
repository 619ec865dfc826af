/*
 * Checks how analytics events travel from the manager through the processor to three services,
 * whose SDK calls end up as JSON lines in journal files that the tests read back. An event sent
 * while no processor is registered is kept in the preferences; once one has started, the next send
 * delivers the kept events ahead of itself. Manager and processor meet through Services, so a test
 * may register the manager before or after it starts the services. Further tests call the static
 * managers behind the services, the common events, the retention day and the developer panel
 * directly.
 */
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsManagerSettings.h"
#include "framework/analytics/AnalyticsProcessor.h"
#include "framework/analytics/CommonEvents.h"
#include "framework/analytics/CommonGameAnalyticsTracker.h"
#include "framework/analytics/attribution/AppsFlyerAnalyticsServiceImplementor.h"
#include "framework/analytics/attribution/TestAppsFlyer.h"
#include "framework/analytics/crash/FirebaseAnalyticsServiceImplementor.h"
#include "framework/analytics/reporting/AppMetricaAnalyticsServiceImplementor.h"
#include "framework/core/services/IEventsSamplingService.h"
#include "framework/core/services/Services.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/SdkRecords.h"
#include "platform/sdk/java/StandInClasses.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Interface.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <semaphore>
#include <thread>

namespace framework::analytics {
namespace {

using Texts = std::vector<std::string>;
using Attribution = AppsFlyerAnalyticsServiceImplementor;
using CrashAnalytics = FirebaseAnalyticsServiceImplementor;
using Reporting = AppMetricaAnalyticsServiceImplementor;

constexpr const char* kAttributionClass = "com.xolibset.XoAppsFlyerManager.XoAppsFlyerManager";
const Texts kJournals{"attribution", "crash-analytics", "reporting"};

/// One field of every line of a stand-in's journal that records `call`; of all lines when that is empty.
Texts Journal(const std::string& name, const std::string& call = "event", const std::string& field = "name")
{
    // Sends may still be running on workers, so reading before they finish could miss lines. A
    // journal that was never written reads as an empty list, which lets tests assert that a
    // service got nothing.
    Tasks::WaitForWorkers();
    std::istringstream lines(Files::Read(sdk::SdkRecords::Folder() / (name + ".jsonl")).value_or(""));
    Texts values;
    for (std::string line; std::getline(lines, line);) {
        JsonValue entry = JsonValue::parse(line);
        // A field that is not a string comes back as its JSON text, so a parameter object is
        // compared as one string, including the order of its keys.
        if (call.empty() || entry["call"] == call)
            values.push_back(entry[field].is_string() ? entry[field].get<std::string>() : entry[field].dump());
    }
    return values;
}

class Analytics : public testing::Test, public Trackable {
protected:
    // The crash service reports this id as its user, which makes the expected user-id line
    // predictable.
    void SetUp() override { Preferences::SetString("deviceIdKey", "device"); }

    static IAnalyticsManager& RegisterManager()
    {
        Services::CreateServiceSingleton<IAnalyticsManager, AnalyticsManager>(std::make_shared<AnalyticsManager>());
        return *AnalyticsManager::Instance();
    }

    /// Starts the processor as the start-up queue would.
    InitializationStatus StartServices(bool shouldSendGameAnalytics = true)
    {
        // The settings live in the fixture and not in this method, so they outlast the call
        // together with the service built from them.
        crashSettings_ = XoFirebaseSettings({.shouldSendGameAnalytics = shouldSendGameAnalytics});
        const AnalyticsServices services{std::make_shared<Attribution>(AppsFlyerSettings("app", "secret-key")),
                                         std::make_shared<CrashAnalytics>(crashSettings_),
                                         std::make_shared<Reporting>()};
        Services::CreateServiceSingleton<IAnalyticsManagerSettings, AnalyticsManagerSettings>(
            std::make_shared<AnalyticsManagerSettings>(services));

        const auto processor = std::make_shared<AnalyticsProcessor>();
        // None means that neither callback has run yet. Success and failure both overwrite it, and
        // that ends the wait below.
        auto status = InitializationStatus::None;
        processor->InitializeService(Services::Container(), {this, [&] { status = InitializationStatus::Success; }},
                                     {this, [&](auto&, InitializationStatus error) { status = error; }});
        EXPECT_TRUE(tests::RunUntil([&] { return status != InitializationStatus::None; }));
        // A processor that failed to start stays out of Services, so the manager goes on caching
        // as if nothing had been started.
        if (status == InitializationStatus::Success)
            Services::CreateServiceSingleton<IAnalyticsProcessor, AnalyticsProcessor>(processor);
        return status;
    }

private:
    XoFirebaseSettings crashSettings_;
};

// Follows three events: one cached by an earlier run, one sent after the restart but before the
// services start, and one sent afterwards. Their order has to survive both the storage and the
// replay.
TEST_F(Analytics, EventsFromBeforeStartUpSurviveARestartAndReachEveryService)
{
    // This manager is gone at the end of the statement, so whatever reaches the next one has to
    // come from the preferences. The parameters are deliberately out of alphabetical order and one
    // value holds quotes, to pin down both ordering and escaping.
    AnalyticsManager().SendEvent("earlier_run", {{"b", "1"}, {"a", "\"2\""}});
    EXPECT_EQ(Preferences::GetString("analytics_event_cache"),
              R"([{"type":null,"eventName":"earlier_run","parameters":{"b":"1","a":"\"2\""}}])");
    // Saving and reloading plays the part of a restart: the next manager sees what was stored, not
    // what was in memory.
    Preferences::Save();
    Preferences::Reload();

    IAnalyticsManager& manager = RegisterManager();
    manager.SendEvent("early");
    ASSERT_EQ(StartServices(), InitializationStatus::Success);
    manager.SetUserProperty("skin", "chemist");
    // Neither the start nor a user property replays the cache. It takes the next event to do that,
    // and the cached ones then go out before it.
    EXPECT_EQ(Journal("reporting"), Texts());
    manager.SendEvent("late");

    for (const std::string& journal : kJournals) {
        EXPECT_EQ(Journal(journal), (Texts{"earlier_run", "early", "late"})) << journal;
        EXPECT_EQ(Journal(journal, "event", "parameters").at(0), R"({"b":"1","a":"\"2\""})") << journal;
    }
    // The replay has to remove the cache, or the next start would send the same events again.
    EXPECT_FALSE(Preferences::HasKey("analytics_event_cache"));
    EXPECT_EQ(Journal("crash-analytics", "user-id", "id"), Texts{"device"});
    EXPECT_EQ(Journal("crash-analytics", "user-property", "value"), Texts{"chemist"});
}

// Covers three kinds of damage: JSON that breaks off, valid JSON that is not a list, and a list
// whose element is not an event object.
TEST_F(Analytics, AnUnreadableCacheIsLoggedAndStartsEmpty)
{
    for (const char* damaged : {R"([{"eventName":)", R"({"not":"a list"})", "[7]"}) {
        const tests::LogCapture log;
        Preferences::SetString("analytics_event_cache", damaged);
        Preferences::SetString("analytics_property_cache", "[{");
        AnalyticsManager().SendEvent("event");
        // The new cache holds just the event sent here, so nothing of the damaged text is carried
        // over. The two errors stem from the two damaged caches, events and properties, one each.
        EXPECT_EQ(JsonValue::parse(Preferences::GetString("analytics_event_cache")).size(), 1u) << damaged;
        EXPECT_EQ(log.Errors().size(), 2u) << damaged;
    }
}

// The damaged text moves to a key of its own. The first start logs one error and still delivers
// its event; a later manager finds no cache under the usual key and has nothing to complain about.
TEST_F(Analytics, ADamagedCacheIsSetAsideOnceSoThatLaterStartsAreQuiet)
{
    Preferences::SetString("analytics_event_cache", "[{");
    {
        const tests::LogCapture log;
        IAnalyticsManager& manager = RegisterManager();
        ASSERT_EQ(StartServices(), InitializationStatus::Success);
        manager.SendEvent("next");
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(Journal("reporting"), Texts{"next"});
    }
    Preferences::Save();
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("analytics_event_cache"));
    EXPECT_EQ(Preferences::GetString("analytics_event_cache_damaged"), "[{");

    const tests::LogCapture log;
    // Constructing a manager is enough to read the cache, so an error would show up here without
    // any event being sent.
    AnalyticsManager();
    EXPECT_EQ(log.Errors(), Texts());
}

// The second text has spaces around and inside the brackets, so a check that compares the raw text
// with "[]" would wrongly set it aside as damaged.
TEST_F(Analytics, AnEmptyCacheIsNoDamage)
{
    for (const char* empty : {"[]", " [ ] "}) {
        const tests::LogCapture log;
        Preferences::SetString("analytics_event_cache", empty);
        AnalyticsManager();
        EXPECT_EQ(log.Errors(), Texts()) << empty;
        EXPECT_FALSE(Preferences::HasKey("analytics_event_cache_damaged")) << empty;
    }
}

// A stored null in place of the parameters must neither count as damage nor hold back the events
// behind it.
TEST_F(Analytics, ACachedEventWithoutParametersIsReplayed)
{
    Preferences::SetString("analytics_event_cache", R"([{"type":null,"eventName":"bare","parameters":null}])");
    IAnalyticsManager& manager = RegisterManager();
    StartServices();
    manager.SendEvent("next");
    for (const std::string& journal : kJournals)
        EXPECT_EQ(Journal(journal), (Texts{"bare", "next"})) << journal;
}

TEST_F(Analytics, TheWorkerSendsParametersAsTheyWereAtTheCall)
{
    StartServices();
    std::binary_semaphore mayWork(0);
    // Keeps a worker busy until the release, so that the caller can change its parameters before
    // the send is worked off. A send that held on to the caller's map would then report level 2 in
    // place of 1.
    Tasks::Run([&] { mayWork.acquire(); }).Forget();
    EventParameters parameters{{"level", "1"}};
    RegisterManager().SendEvent("event", parameters);
    parameters["level"] = "2";
    mayWork.release();

    for (const std::string& journal : kJournals)
        EXPECT_EQ(Journal(journal, "event", "parameters"), Texts{R"({"level":"1"})"}) << journal;
}

// The query itself answers with an empty name, but the conversion data come in while it is still
// running. The result must be the reported "spring" and not the empty answer.
TEST_F(Analytics, ConversionDataThatArriveDuringAQueryNameTheCampaign)
{
    sdk::JavaProxyPtr onConversionData;
    const auto keepProxy = [&](const sdk::JavaArguments& arguments) {
        // Initialization passes the receiver of conversion data as its fifth argument; it is kept
        // here so that the later query can report through it.
        onConversionData = arguments.at(4).As<sdk::JavaProxyPtr>();
        return sdk::JavaValue();
    };
    const auto answerLate = [&](const sdk::JavaArguments&) {
        // Reporting from another thread and joining it puts the data in place before the query
        // returns. Were a lock that the report needs held across the query, the join would never
        // end.
        std::thread([&] { sdk::Report(onConversionData, {"spring"}); }).join();
        return sdk::JavaValue("");
    };
    sdk::JavaVm::Define(
        kAttributionClass,
        sdk::AttributionClass().Raw("XoAppsFlyerInit", keepProxy).Raw("XoAppsFlyerGetCampaignName", answerLate));
    // Consent has to come first, since initializing without it logs an error and asks the
    // application to quit.
    XoAppsFlyerManager::SetUserConsent(true);
    XoAppsFlyerManager::Initialize(AppsFlyerSettings(), "device");
    EXPECT_EQ(XoAppsFlyerManager::GetCampaignName(), "spring");
}

// Blocks the event "frequent" for the crash service alone; the other modules are told that
// blocking is off, so the list is of no concern to them.
struct Sampling : IEventsSamplingService {
    bool IsBlockingEventsEnabledForModule(const std::string& moduleName) override
    {
        return moduleName == "Modules.Firebase.FirebaseAnalyticsServiceImplementor";
    }
    Texts FindBlockedEventsListForModule(const std::string&) override { return {"frequent"}; }
};

// Two ways to narrow the receivers: "typed" names its service and is cached with that choice until
// the replay, while "frequent" goes to all services but is held back from the crash service by the
// sampling.
TEST_F(Analytics, TypedSendsAndSamplingPickTheirServices)
{
    Services::CreateServiceSingleton<IEventsSamplingService, Sampling>(std::make_shared<Sampling>());
    IAnalyticsManager& manager = RegisterManager();
    manager.SendEvent(AnalyticsServiceType::Of<CrashAnalytics>(), "typed", {});
    StartServices();
    manager.SendEvent("frequent");

    EXPECT_EQ(Journal("attribution"), Texts{"frequent"});
    EXPECT_EQ(Journal("crash-analytics"), Texts{"typed"});
    EXPECT_NE(Services::AnalyticsProcessor()->GetService<Reporting>(), nullptr);
}

TEST_F(Analytics, AServiceThatFailsToStartKeepsTheEventsInTheCache)
{
    const auto answerNone = [](const sdk::JavaArguments& arguments) {
        // Reports status 0 with no text to the receiver in the fourth argument, which the
        // attribution service takes as a failed start.
        sdk::ReportLater(arguments.at(3).As<sdk::JavaProxyPtr>(), {0, ""});
        return sdk::JavaValue();
    };
    sdk::JavaVm::Define(kAttributionClass, sdk::AttributionClass().Raw("XoAppsFlyerInit", answerNone));
    const tests::LogCapture log;
    EXPECT_EQ(StartServices(), InitializationStatus::Failed);
    EXPECT_TRUE(log.Contains("AppsFlyer initialization status None. Something went wrong."));
    // Sent after the failure, this event finds no processor in Services and therefore has to land
    // in the cache.
    RegisterManager().SendEvent("event");
    EXPECT_TRUE(Preferences::HasKey("analytics_event_cache"));
}

TEST_F(Analytics, WithoutGameAnalyticsTheCrashServiceGetsOnlyTheUser)
{
    StartServices(false);
    RegisterManager().SendEvent("event");
    // An empty call name selects all lines, so this lists everything the service was told, in
    // order, and shows that no event is among it.
    EXPECT_EQ(Journal("crash-analytics", "", "call"), (Texts{"collection", "user-id"}));
    EXPECT_EQ(XoAppsFlyerManager::GetCampaignName(), "CommonxPromo");
}

// Consent is withdrawn after a successful start, so this shows that the refusal also reaches
// services that are already running.
TEST_F(Analytics, RefusedConsentSwitchesCollectionOff)
{
    StartServices();
    FirebaseManager::SetUserConsent(false);
    XoAppsFlyerManager::SetUserConsent(false);
    RegisterManager().SendEvent("event");
    EXPECT_EQ(Journal("attribution"), Texts());
    EXPECT_EQ(Journal("crash-analytics"), Texts());
}

TEST_F(Analytics, StartingWithoutConsentQuitsAndStartsNothing)
{
    const tests::LogCapture log;
    // The subscriber fails the test when it is called, which proves that the refused start does
    // not announce itself as finished.
    FirebaseManager::OnInitialize.Subscribe(this, [] { ADD_FAILURE(); });
    FirebaseManager::Initialize(nullptr);
    XoAppsFlyerManager::Initialize(AppsFlyerSettings(), "device");
    tests::RunFrames(3);

    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(log.Errors(), Texts(2, "You should call SetUserConsent method before Initialize!"));
    EXPECT_EQ(Journal("attribution", "", "call"), Texts());
}

// Reads the reporting journal twice: by event name, and by call. The second shows a flush right
// after the level event and none after the two ad events.
TEST_F(Analytics, CommonEventsKeepTheirParameterOrderAndLevelEventsAreFlushed)
{
    StartServices();
    RegisterManager();
    // Offline shows up as "connection":"0" in the last event. Numbers are sent as text, and an
    // empty session id is kept as an empty string, not dropped.
    Application::SetOnline(false);
    CommonEvents::SendLevelStart(5, "", {{"level_type", "Common"}});
    CommonEvents::SendAdRespond("max", "video", -3, "Error", "no fill", "u1");
    CommonEvents::SendAdShow("max", "video", "Success", 0, "", "u1", "roulette");

    EXPECT_EQ(Journal("reporting"), (Texts{"level_start", "max_video_answer", "video_ads_started"}));
    EXPECT_EQ(Journal("reporting", "", "call"), (Texts{"event", "flush", "event", "event"}));
    EXPECT_EQ(
        Journal("reporting", "event", "parameters"),
        (Texts{R"({"level_number":"5","session_id":"","level_type":"Common"})",
               R"({"delay":"-3","unit_id":"u1","status":"Error","error_description":"no fill","session_id":""})",
               R"({"ad_type":"video","placement":"roulette","result":"Success","session_id":"","connection":"0"})"}));
}

// No services are started here, yet the journal fills and the cache stays absent: revenue bypasses
// the manager's queue. The value stays a JSON number, a negative one is dropped and zero is sent.
// A missing country gives an empty location, a null one the text "null".
TEST_F(Analytics, RevenueGoesStraightToTheCrashServiceAsANumber)
{
    RegisterManager();
    CommonEvents::SendImpressionData("max", "{}", "negative", -1);
    CommonEvents::SendImpressionData("max", R"({"network_name":"net","revenue":0.5})", "u1", 0.5f);
    CommonEvents::SendImpressionData("max", "", "u2", 0);
    CommonEvents::SendImpressionData("max", R"({"country_code":null})", "u3", 0);

    EXPECT_EQ(Journal("crash-analytics", "event", "parameters"),
              (Texts{R"({"adUnitIdentifier":"u1","currency":"USD","networkName":"net","value":0.5,"location":""})",
                     R"({"adUnitIdentifier":"u2","currency":"USD","networkName":"","value":0.0,"location":""})",
                     R"({"adUnitIdentifier":"u3","currency":"USD","networkName":"","value":0.0,"location":"null"})"}));
    EXPECT_FALSE(Preferences::HasKey("analytics_event_cache"));
}

// Counts midnights, not spans of 24 hours. At 14:00, 13 hours ago is 01:00 today and gives -1,
// while 15 hours ago is 23:00 yesterday and gives 1. 39 hours reach back two dates and give 2; 63
// reach back three, which gives -1 again, as does having no first launch date.
TEST_F(Analytics, RetentionDaysAreCalendarDays)
{
    EXPECT_EQ(CommonGameAnalyticsTracker::CurrentRetentionDay(), -1);
    // It is 14:00.
    for (const auto& [hoursAgo, day] :
         std::vector<std::pair<int, int>>{{3, -1}, {13, -1}, {15, 1}, {39, 2}, {63, -1}}) {
        CommonGameAnalyticsTracker::SetFirstLaunchDate(Time::Now().AddHours(-hoursAgo));
        EXPECT_EQ(CommonGameAnalyticsTracker::CurrentRetentionDay(), day) << hoursAgo;
    }
}

TEST_F(Analytics, TheDeveloperPanelStartsAttributionWithoutShowingItsKey)
{
    Resources::Register("XoAppsFlyerSettings", [] {
        return std::make_shared<XoAppsFlyerSettings>(XoAppsFlyerSettings::Setup{.devKey = "very-secret-key"});
    });
    SceneObject::Create("Panel").Add<TestAppsFlyer>();
    tests::RunFrames(2);
    // Of "very-secret-key" just the last three characters may appear on the screen.
    EXPECT_EQ(Interface::VisibleTexts().at(1), "DEV KEY = ****key");

    // The middles of the three buttons, as shares of the height from the top.
    for (const float depth : {0.40f, 0.48f, 0.64f}) {
        // Depth counts from the top but the input's vertical axis from the bottom, hence the
        // subtraction: 0.40 becomes 0.60 of the height.
        const Vec2 point = Vec2(Screen::Size()) * Vec2(0.5f, 1 - depth);
        Input::PressFinger(0, point);
        // The press needs a frame of its own before the finger lifts, so that the interface sees
        // both halves of the tap.
        tests::RunFrames();
        Input::LiftFinger(0, point);
        tests::RunFrames(3);
    }
    EXPECT_EQ(Journal("attribution", "", "call"), (Texts{"consent", "init", "event"}));
    EXPECT_EQ(Journal("attribution", "event", "parameters"), Texts{R"({"af_param_1":"080"})"});
}

// Writes more than 1,000,000 bytes. The sizes are summed over the whole folder, so moving old
// lines to a second file counts too; the bound leaves room for two full files, each with a little
// overrun.
TEST_F(Analytics, AJournalStaysBounded)
{
    for (int line = 0; line < 1000; ++line)
        sdk::SdkRecords::Append("big", "call", {{"text", std::string(1000, 'x')}});
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(sdk::SdkRecords::Folder()))
        bytes += file.file_size();
    EXPECT_LT(bytes, 2 * (sdk::SdkRecords::kMaxJournalBytes + 2000));
}

} // namespace
} // namespace framework::analytics
