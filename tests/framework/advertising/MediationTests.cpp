/*
 * Exercises the mediation layer: retry times, banner parameters, the revenue record, when an ad
 * can be closed, the debugger gesture and the consent screen that holds back start-up. Tests on
 * Ads that need the manager call Start, while Consent sends a privacy manager through the
 * initialization queue instead. Checks rest on journal lines and on the time run before each Take,
 * so those durations are part of what is tested. The last test needs no fixture and works out
 * banner layouts alone.
 */
#include "framework/advertising/AdsNecessaryInfoServiceImplementation.h"
#include "framework/advertising/editor/BannerView.h"
#include "framework/advertising/mediation/MaxDebuggerService.h"
#include "framework/advertising/mediation/MaxUtils.h"
#include "framework/advertising/privacy/ConsentReceivers.h"
#include "framework/advertising/privacy/MaxPrivacyManager.h"
#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "framework/core/services/Services.h"
#include "framework/core/startup/InitializationQueue.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "tests/framework/advertising/AdsFixture.h"

namespace framework::advertising {
namespace {

using tests::RunSeconds;
using Lines = Ads::Lines;

TEST_F(Ads, FailedLoadsBackOffToAMinuteAndASuccessStartsAfresh)
{
    // The seconds from each failed answer to the next request.
    std::vector<int> waits;
    // Each round waits for a failed answer, notes the time and waits for the next request. Every
    // poll empties the journal, so a line is matched once and cannot serve a later round. The
    // limit of 70 seconds leaves room for the longest wait, 64. A failed ASSERT leaves only the
    // lambda; the list is then too short and the comparison after it fails.
    const auto measure = [&](std::size_t count) {
        const auto hasWritten = [&](const char* prefix) { return [=, this] { return !Take(prefix).empty(); }; };
        for (waits.clear(); waits.size() < count;) {
            ASSERT_TRUE(tests::RunUntil(hasWritten("max_rewarded_answer Error No fill Info: ")));
            const DateTime failure = Time::Now();
            ASSERT_TRUE(tests::RunUntil(hasWritten("max_rewarded_request"), 70));
            waits.push_back(RoundToInt((Time::Now() - failure).TotalSeconds()));
        }
    };
    // Showing the loaded video uses it up. Supply is cut first, so that the load which follows
    // fails and the retries begin.
    const auto spendTheVideo = [&] {
        standIn.conditions.supply = sdk::AdSupply::NoFill;
        Request(AdModule::RewardedVideo, "chest");
    };

    Start();
    spendTheVideo();
    measure(8);
    // The wait is 2 to the power of the failures so far, and stops growing at the sixth: 2^6 = 64.
    EXPECT_EQ(waits, (std::vector{2, 4, 8, 16, 32, 64, 64, 64}));

    // measure returns as a request goes out, so the answer to that request can still succeed. This
    // success is what brings the next waits back to 2 and 4.
    standIn.conditions.supply = sdk::AdSupply::Ok;
    RunSeconds(1);
    spendTheVideo();
    measure(2);
    EXPECT_EQ(waits, (std::vector{2, 4}));
}

TEST_F(Ads, TheBannerIsCreatedAsTheSettingsSay)
{
    standIn.conditions.isTablet = true;
    Start();
    EXPECT_EQ(standIn.CurrentBanner().width, 728);
    // The whole map is compared, so an additional parameter fails the test as a changed one does.
    EXPECT_EQ(standIn.CurrentBanner().parameters,
              (OrderedMap<std::string, std::string>{{"adaptive_banner", "false"},
                                                    {"force_banner", "false"},
                                                    {"should_stop_auto_refresh_on_ad_expand", "true"}}));
}

TEST_F(Ads, TheRevenueRecordIsAnObjectOfTexts)
{
    Start();
    // The revenue of 0.000025 becomes the text 2.5E-05, and the placement that is not there is
    // written as null instead of being left out. Comparing the whole string makes the order of the
    // fields count too.
    EXPECT_EQ(MaxUtils::GetRevenueInfo(AdModule::RewardedVideo, {"unit", "art", "Net", std::nullopt, 0.000025}),
              R"({"ad_format":"RewardedVideo","country_code":"ZZ","id":"art","max_ad_unit_id":"unit",)"
              R"("network_name":"Net","revenue":"2.5E-05","third_party_ad_placement_id":null,"app_version":")" +
                  Application::Version() + R"(","user_segment":null})");
}

TEST_F(Ads, AnInterstitialCannotBeClosedInItsFirstSecond)
{
    standIn.conditions.viewer = sdk::AdViewer::Manual;
    Start();
    Request(AdModule::Interstitial, "Default");
    RunSeconds(0.9f);
    // At 0.9 seconds the ad ignores Close but still takes a click, so the click is the one line
    // found. The ad then waits for the second Close, half a minute later.
    standIn.CurrentAd()->Close();
    standIn.CurrentAd()->Click();
    EXPECT_EQ(Take("max_"), Lines{"max_interstitial_click Default"});
    RunSeconds(30);
    standIn.CurrentAd()->Close();
    EXPECT_EQ(Take("answer"), Lines{"answer Skip"});
}

TEST_F(Ads, FourFingersOpenTheMediationDebugger)
{
    const tests::LogCapture log;
    SceneObject::Create("Enabler").Add<MaxDebuggerEnabler>();
    for (int finger = 0; finger < 4; ++finger) {
        // Checked before each press, and no finger is lifted: the last round shows that three are
        // not enough, and the check after the loop that the fourth is.
        EXPECT_FALSE(log.Contains("[Ads] initialized")) << finger;
        Input::PressFinger(finger, {100, 100});
        tests::RunFrames(2);
    }
    EXPECT_TRUE(log.Contains("[Ads] initialized"));
}

TEST_F(Ads, TheFrameworksOwnFactsBringTheBannerWithItsStatisticsLevel)
{
    AdsNecessaryInfoServiceImplementation facts;
    // Without a statistics manager to ask, the level is -1.
    EXPECT_EQ(facts.CurrentPlayerLevel(), -1);
    const auto store = std::make_shared<statistics::StatisticsManager>();
    Services::CreateServiceSingleton<statistics::IStatisticsManager, statistics::StatisticsManager>(store);
    settings->advertisingInfo = &facts;
    tuning.minLevelForBannerShowing = 2;
    Start();
    EXPECT_FALSE(standIn.CurrentBanner().isShown);
    // No banner is requested here; the new level alone, 3 against a limit of 2, has to reach the
    // manager through the facts and bring the banner up.
    store->SetCurrentLevelNumber(3);
    EXPECT_TRUE(standIn.CurrentBanner().isShown);
}

// Start-up with a privacy manager in the queue. The journal gets "given" or "refused" from the
// consent receiver, then "started" on completion, or the name of the status if start-up fails.
class Consent : public Ads {
protected:
    void StartUp()
    {
        // The first name has no receiver and must be passed over. The second carries a module
        // after the comma and still has to reach the receiver registered as plain "Tracker".
        maxSettings->consentApiClassesNamesIncludingAssemblies = {"Unknown", "Tracker, SomeModule"};
        ConsentReceivers::Register("Tracker",
                                   {this, [this](bool isGiven) { journal.push_back(isGiven ? "given" : "refused"); }});
        const auto build = [this](SceneObject& root) {
            screen_ = &root.AddChild("Screen");
            // Inactive from the start, so a visible screen later on is the privacy manager's
            // doing.
            screen_->SetActive(false);
            privacy_ = &root.Add<MaxPrivacyManager>({.canvas = screen_});
        };
        InitializationQueue::Instance()
            .AddService<MaxPrivacyManager>(MakeTemplate("Privacy", build))
            .SetOnComplete({this, [this] { journal.push_back("started"); }})
            .SetOnError({this, [this](auto&, InitializationStatus status) { journal.push_back(EnumName(status)); }})
            .Apply();
    }

    void ExpectStartWithoutAsking()
    {
        StartUp();
        // Just over the two seconds that pass between consent and the end of start-up, as the next
        // test measures them.
        RunSeconds(2.2f);
        EXPECT_FALSE(screen_->IsActiveSelf());
        EXPECT_EQ(Take(), (Lines{"given", "started"}));
    }

    // Both are set inside build, so they refer to nothing until the template has been built.
    Ref<SceneObject> screen_;
    Ref<MaxPrivacyManager> privacy_;
};

TEST_F(Consent, HoldsStartUpUntilThePlayerAccepts)
{
    StartUp();
    // Two minutes without an answer show that the question has no time limit. Consent stays
    // undecided meanwhile, which is not the same as refused.
    RunSeconds(120);
    EXPECT_TRUE(screen_->IsActiveSelf());
    EXPECT_EQ(Take(), Lines());
    EXPECT_EQ(standIn.UserConsent(), std::nullopt);

    privacy_->ApplyGdpr();
    EXPECT_FALSE(screen_->IsActiveSelf());
    EXPECT_TRUE(CustomPlayerPrefs::GetBool("was_max_privacy_shown"));
    // The receiver hears of the consent first; start-up completes between 1.9 and 2.1 seconds
    // after the answer.
    RunSeconds(1.9f);
    EXPECT_EQ(Take(), Lines{"given"});
    RunSeconds(0.2f);
    EXPECT_EQ(Take(), Lines{"started"});
    EXPECT_EQ(Services::PrivacyManager(), privacy_.Get());
}

TEST_F(Consent, IsNotAskedTwiceEvenOffline)
{
    // The same flag that ApplyGdpr leaves behind. On its own it spares the player the question,
    // and consent is still passed on as given.
    CustomPlayerPrefs::SetBool("was_max_privacy_shown", true);
    Application::SetOnline(false);
    ExpectStartWithoutAsking();
}

TEST_F(Consent, IsNotAskedWhereItDoesNotApply)
{
    standIn.conditions.consent = sdk::ConsentDialogState::DoesNotApply;
    ExpectStartWithoutAsking();
    // No screen was shown, so the key must be absent, not merely false.
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("was_max_privacy_shown"));
}

TEST_F(Consent, FailsStartUpWithoutAKey)
{
    maxSettings->sdkKey.clear();
    StartUp();
    RunSeconds(3);
    // The failure is the only line: no consent is passed on and no completion is reported.
    EXPECT_EQ(Take(), Lines{"Failed"});
}

TEST(EditorBanner, KeepsToItsEdgeAndClearOfTheNotch)
{
    struct Case {
        BannerPosition position;
        DeviceOrientation orientation;
        Vec2 anchor, shift;
    };
    // Shifts are written as sums to show their parts. Half the size, 480 by 75, brings the banner
    // inside its edge, and the bottom positions add 44. The 63 moves with the notch: at the top in
    // portrait, at the bottom upside down, where 75 + 44 + 63 = 182, and at the right or left in
    // landscape.
    const Case cases[] = {
        {BannerPosition::Bottom, DeviceOrientation::Portrait, {0.5f, 0}, {0, 75 + 44}},
        {BannerPosition::Top, DeviceOrientation::Portrait, {0.5f, 1}, {0, -75 - 63}},
        {BannerPosition::BottomLeft, DeviceOrientation::PortraitUpsideDown, {0, 0}, {480, 75 + 44 + 63}},
        {BannerPosition::TopRight, DeviceOrientation::LandscapeLeft, {1, 1}, {-480 - 63, -75}},
        {BannerPosition::TopLeft, DeviceOrientation::LandscapeRight, {0, 1}, {480 + 63, -75}},
    };
    CustomBannerSettings banner;
    for (const Case& expected : cases) {
        banner.position = expected.position;
        const Placement placement = BannerView::Layout(banner, expected.orientation);
        EXPECT_EQ(placement.size, Vec2(960, 150));
        EXPECT_EQ(placement.anchorMin, expected.anchor) << EnumName(expected.position);
        EXPECT_EQ(placement.position, expected.shift) << EnumName(expected.position);
    }

    banner.currentDeviceDPI = DeviceDPI::Custom;
    banner.customDeviceDPI = 400;
    // Sizes are whole multiples of 320 by 50, and 960 by 150 is three times that. Here 400 / 160 =
    // 2.5 becomes 2, not 3, and gives 640 by 100.
    EXPECT_EQ(BannerView::Layout(banner, DeviceOrientation::Portrait).size, Vec2(640, 100)) << "2.5 rounds to even";
}

} // namespace
} // namespace framework::advertising
