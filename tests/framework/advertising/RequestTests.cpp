/*
 * Checks when a request for an ad is granted, what it answers and which events it leaves in the
 * journal. A table drives one parameterised test, in which a row adjusts the fixture before and
 * after Start, makes a single request and lists the lines that must follow. The tests after it
 * cover what one request cannot show, such as a banner that comes and goes, the inactivity timer,
 * turns for cross-promotion and the sequence of reward offers. The last one works on placements
 * and availability parameters directly, without a manager.
 */
#include "framework/advertising/modules/ModuleImplementors.h"
#include "framework/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/ads/PlaceholderAd.h"
#include "tests/framework/advertising/AdsFixture.h"

namespace framework::advertising {
namespace {

using tests::RunFrames;
using tests::RunSeconds;
using Lines = Ads::Lines;
constexpr AdModule kInterstitial = AdModule::Interstitial;
constexpr AdModule kVideo = AdModule::RewardedVideo;
constexpr AdModule kBanner = AdModule::Banner;

// One row of the table. What must already hold during the first loads, such as no supply or a
// format switched off, belongs in before; then changes things once those loads have been answered.
struct RequestCase {
    const char* name;
    AdModule module;
    const char* placement;
    /// Runs before the manager starts, and just before the request.
    void (*before)(Ads&);
    void (*then)(Ads&);
    /// Everything that follows the request, except the answer to the next load.
    Lines expected;
};

// Fills the slots of rows that change nothing, so the test can call both pointers without checking
// for null.
void Nothing(Ads&) {}

// Leaves a rewarded video that ended secondsAgo seconds ago. One second is run in frames, which
// gives the next video time to load, and the rest is skipped on the wall clock: 19.9 becomes 1 run
// and 18.9 skipped. Values under 1 would turn the clock back.
void WatchVideo(Ads& ads, double secondsAgo)
{
    ads.Request(kVideo, "earlier");
    ASSERT_TRUE(tests::RunUntil([&] { return !ads.manager.IsFullScreenAdShowing(); }));
    RunSeconds(1);
    Time::SkipWallClock(TimeSpan::FromSeconds(secondsAgo - 1));
}

// The next interstitial is requested as soon as this one shows, before it closes. Even a viewer
// who watches to the end leaves Skip here, where a rewarded video leaves Success.
Lines InterstitialShown(const std::string& placement)
{
    return {"video_ads_available interstitial " + placement + " True",
            "video_ads_started interstitial " + placement + " Success",
            "OnAdShow Success",
            "max_interstitial_request",
            "video_ads_watch interstitial " + placement + " Skip",
            "OnAdHide Skip",
            "answer Skip"};
}

// The next load is requested last, after the answer. A video closed early has that line before its
// closing events instead, so its row spells out a list of its own.
Lines VideoRewarded()
{
    return {"video_ads_available rewarded chest True",
            "video_ads_started rewarded chest Success",
            "OnAdShow Success",
            "video_ads_watch rewarded chest Success",
            "OnAdHide Success",
            "answer Success",
            "max_rewarded_request"};
}

// A refusal that is also reported to analytics. Rows that expect an answer alone, such as the one
// for cooling down, stand for refusals that send no event.
Lines Refused(const std::string& typeAndPlacement)
{
    return {"video_ads_available " + typeAndPlacement + " False NoAdAvailable", "answer NotAvailable"};
}

// Adds a placement named "own" that builds on Default and has one parameter more, which answers
// isOn. It is called before Start, so that the manager finds the settings complete.
void AddOwnPlacement(Ads& ads, bool isOn)
{
    ads.settings->adAvailabilityParameters = {{kInterstitial, "switch", [isOn](auto&) { return isOn; }}};
    ads.settings->advertisingPlacements = {{kInterstitial, "own", "Default", {"switch"}}};
}

// The player is at level 5 and must be above a limit, so a limit of 5 refuses the Default
// interstitial and the banner, while 4 lets the banner show. The fixture's delay is 20 seconds: an
// interstitial is refused 19.9 seconds after a video and shown after 20.01. A placement nobody has
// defined follows Default, so "new" is shown at level 5 and refused at level 0.
// "9ChestInterstitial" escapes the level limit but not the delay.
const RequestCase kRequestCases[] = {
    {"Interstitial", kInterstitial, "Default", Nothing, Nothing, InterstitialShown("Default")},
    {"VideoRewarded", kVideo, "chest", Nothing, Nothing, VideoRewarded()},
    {"VideoClosedEarly",
     kVideo,
     "chest",
     Nothing,
     [](Ads& ads) { ads.standIn.conditions.viewer = sdk::AdViewer::Skips; },
     {"video_ads_available rewarded chest True", "video_ads_started rewarded chest Success", "OnAdShow Success",
      "max_rewarded_request", "video_ads_watch rewarded chest Skip", "OnAdHide Skip", "answer Skip"}},
    {"ShowFails",
     kVideo,
     "chest",
     Nothing,
     [](Ads& ads) { ads.standIn.conditions.supply = sdk::AdSupply::ShowFails; },
     {"video_ads_available rewarded chest True", "max_rewarded_request", "video_ads_started rewarded chest Error",
      "answer Error", "OnAdShow Error"}},

    {"Offline",
     kVideo,
     "chest",
     Nothing,
     [](Ads&) {
         // A video is loaded by now, so it is the lost connection and not a lack of ads that
         // refuses the request.
         Application::SetOnline(false);
         RunFrames(2);
     },
     {"video_ads_available rewarded chest False NoInternet (offline)", "answer NoInternet"}},
    {"NoFill", kVideo, "chest", [](Ads& ads) { ads.standIn.conditions.supply = sdk::AdSupply::NoFill; },
     [](Ads&) { Time::SetScale(0); }, Refused("rewarded chest")},
    {"FormatSwitchedOff",
     kVideo,
     "chest",
     [](Ads& ads) { ads.maxSettings->isRewardedEnabled = false; },
     Nothing,
     {"answer NotAvailable"}},
    {"PersonalDataDeleted", kVideo, "chest", Nothing, [](Ads& ads) { ads.game.isDataDeleted = true; },
     Refused("rewarded chest")},

    {"AtTheLevelLimit", kInterstitial, "Default", Nothing,
     [](Ads& ads) { ads.tuning.minLevelForInterstitialShowing = 5; }, Refused("interstitial Default")},
    {"NineChestsHaveNoLevelLimit", kInterstitial, "9ChestInterstitial", Nothing,
     [](Ads& ads) { ads.tuning.minLevelForInterstitialShowing = 5; }, InterstitialShown("9ChestInterstitial")},

    {"CoolingDown",
     kInterstitial,
     "9ChestInterstitial",
     Nothing,
     [](Ads& ads) { WatchVideo(ads, 19.9); },
     {"answer NotAvailable"}},
    {"CooledDown", kInterstitial, "Default", Nothing, [](Ads& ads) { WatchVideo(ads, 20.01); },
     InterstitialShown("Default")},
    {"VideosNeverCoolDown", kVideo, "chest", Nothing, [](Ads& ads) { WatchVideo(ads, 1); }, VideoRewarded()},

    {"LockedTwiceUnlockedOnce", kInterstitial, "Default", Nothing,
     [](Ads& ads) {
         // Locks are counted, even under one name: two less one leaves the interstitial locked, so
         // every LockAd needs an UnlockAd of its own.
         ads.manager.LockAd(kInterstitial, "popup");
         ads.manager.LockAd(kInterstitial, "popup");
         ads.manager.UnlockAd(kInterstitial, "popup");
     },
     Refused("interstitial Default")},
    {"UnlockedWhileAnotherKindIsLocked", kInterstitial, "Default", Nothing,
     [](Ads& ads) {
         // The same name on two kinds of ad makes two separate locks. The video's stays in place
         // and does not hold back the interstitial.
         ads.manager.LockAd(kVideo, "popup");
         ads.manager.LockAd(kInterstitial, "popup");
         ads.manager.UnlockAd(kInterstitial, "popup");
     },
     InterstitialShown("Default")},

    {"SwitchedOffPlacement", kInterstitial, "SettingsOpen", Nothing, Nothing, Refused("interstitial SettingsOpen")},
    {"UnknownPlacement", kInterstitial, "new", Nothing, Nothing, InterstitialShown("new")},
    {"UnknownPlacementInheritsLimits", kInterstitial, "new", Nothing, [](Ads& ads) { ads.game.level = 0; },
     Refused("interstitial new")},
    {"OwnPlacement", kInterstitial, "own", [](Ads& ads) { AddOwnPlacement(ads, true); }, Nothing,
     InterstitialShown("own")},
    {"OwnPlacementSwitchedOff", kInterstitial, "own", [](Ads& ads) { AddOwnPlacement(ads, false); }, Nothing,
     Refused("interstitial own")},
    {"OwnPlacementInheritsLocks", kInterstitial, "own", [](Ads& ads) { AddOwnPlacement(ads, true); },
     [](Ads& ads) { ads.manager.LockAd(kInterstitial, "popup"); }, Refused("interstitial own")},

    {"BannerAtItsLevelLimit",
     kBanner,
     "Default",
     Nothing,
     [](Ads& ads) { ads.tuning.minLevelForBannerShowing = 5; },
     {"answer NotAvailable"}},
    {"BannerAnswersTwice",
     kBanner,
     "Default",
     Nothing,
     [](Ads& ads) { ads.tuning.minLevelForBannerShowing = 4; },
     {"video_ads_started banner Default Success", "answer Success", "answer Success"}},
};

class AdRequest : public Ads, public testing::WithParamInterface<RequestCase> {};

TEST_P(AdRequest, EndsAsExpected)
{
    const RequestCase& request = GetParam();
    request.before(*this);
    Start();
    request.then(*this);
    // Drops what the preparation wrote, such as the earlier video from WatchVideo, so that the
    // comparison begins with the request.
    Take();

    Request(request.module, request.placement);
    // Long enough for the ad to show and close, the answer to come and the next load to finish.
    RunSeconds(5);
    Lines lines = Take();
    // Removes the answers to loads, such as "max_rewarded_answer Success". The request's own
    // "answer Success" has no underscore in front and stays. A failed load is not removed and
    // would show up as an extra line.
    std::erase_if(lines, [](const std::string& line) { return line.ends_with("_answer Success"); });
    EXPECT_EQ(lines, request.expected);
    EXPECT_FALSE(manager.IsFullScreenAdShowing());
}

INSTANTIATE_TEST_SUITE_P(Cases, AdRequest, testing::ValuesIn(kRequestCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(Ads, NothingElseIsAvailableWhileAnAdShowsNorIsTheSpentVideoAfterItsReward)
{
    standIn.conditions.viewer = sdk::AdViewer::Manual;
    Start();
    Request(kVideo, "chest");
    // Stops game time, as a paused game would; the video must run to its end all the same.
    Time::SetScale(0);
    EXPECT_FALSE(manager.IsAdModuleByPlacementAvailable(kInterstitial, "9ChestInterstitial"));
    RunSeconds(3.2f);
    EXPECT_EQ(Take("answer"), Lines()) << "the reward is paid as the video closes";

    // Brings the total to 3.6 seconds, so the reward has to arrive between 3.2 and 3.6, together
    // with the close.
    RunSeconds(0.4f);
    EXPECT_EQ(Take("answer"), Lines{"answer Success"});
    EXPECT_EQ(standIn.CurrentAd(), nullptr);
    // The video just watched is spent and the next has not loaded yet; a second later it has.
    EXPECT_FALSE(manager.IsAdModuleByPlacementAvailable(kVideo, "chest"));
    RunSeconds(1);
    EXPECT_TRUE(manager.IsAdModuleByPlacementAvailable(kVideo, "chest"));
    // Nothing more has been answered, so the reward was paid once.
    EXPECT_EQ(Take("answer"), Lines());
}

TEST_F(Ads, AVideoIsOffTheScreenWhenTheGameHearsItEndAndTheBannerNeverShowsUnderIt)
{
    tuning.minLevelForBannerShowing = 2;
    Start();
    // A reference and not a copy, so every later read gives the banner's current state.
    const bool& isBannerShown = standIn.CurrentBanner().isShown;
    ASSERT_TRUE(isBannerShown);
    const auto isAdOnScreen = [] { return SceneObject::FindFirst<sdk::PlaceholderAd>() != nullptr; };
    Lines ends;
    // The scene is searched inside the callback, because the order is what counts: the ad must
    // have gone by the time the event arrives, not some frames later.
    manager.OnAdHide.Subscribe(this, [&](AdModule module, AdActionResultType result) {
        if (module == kVideo)
            ends.push_back(fmt::format("{} {}", result, isAdOnScreen() ? "on screen" : "gone"));
    });

    int framesWithTheBannerUnderAnAd = 0;
    for (const sdk::AdViewer viewer : {sdk::AdViewer::Watches, sdk::AdViewer::Manual, sdk::AdViewer::Skips}) {
        standIn.conditions.viewer = viewer;
        Request(kVideo, "chest");
        // Looking after every single frame catches even an overlap that lasts one frame.
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames();
            framesWithTheBannerUnderAnAd += isBannerShown && isAdOnScreen();
        }
    }
    // The manual viewer's video ends with Success although nothing calls Close.
    EXPECT_EQ(ends, (Lines{"Success gone", "Success gone", "Skip gone"}));
    EXPECT_EQ(framesWithTheBannerUnderAnAd, 0);
    EXPECT_TRUE(isBannerShown);
}

TEST_F(Ads, ARewardReportedAfterTheCloseStillArrives)
{
    standIn.conditions.viewer = sdk::AdViewer::Skips;
    Start();
    Request(kVideo, "chest");
    RunSeconds(2);
    // Raised by hand once the skip has been answered. The request then answers a second time, so
    // its callback has to outlive the first answer.
    standIn.Callbacks(sdk::AdFormat::Rewarded).OnRewardReceived.Raise("rewarded-unit");
    EXPECT_EQ(Take("answer"), (Lines{"answer Skip", "answer Success"}));
    EXPECT_TRUE(manager.IsAdModuleByPlacementAvailable(kVideo, "chest")) << "the next video has loaded meanwhile";
}

TEST_F(Ads, TheBannerStaysWantedThroughLevelLimitsLocksAndFullScreenAds)
{
    const bool& isShown = standIn.CurrentBanner().isShown;
    tuning.minLevelForBannerShowing = 2;
    game.level = 0;
    Start();
    EXPECT_FALSE(isShown) << "the player's state does not exist yet";

    game.level = 3;
    // The level has changed without an event. Once the lock is taken off, the banner appears with
    // no request from the test, so the manager has kept the wish for it.
    manager.LockAd(kBanner, "StartScreen");
    EXPECT_FALSE(isShown);
    manager.UnlockAd(kBanner, "StartScreen");
    EXPECT_TRUE(isShown);

    Request(kInterstitial, "Default");
    // The banner goes as soon as the interstitial is requested and is back within two seconds,
    // again without a request.
    EXPECT_FALSE(isShown);
    RunSeconds(2);
    EXPECT_TRUE(isShown);

    // This event hides the banner, and releasing a lock does not bring it back. The level update
    // does, as isDataDeleted is still false.
    game.OnPersonalDataDeletingDetect.Raise();
    manager.UnlockAd(kBanner, "anything");
    EXPECT_FALSE(isShown);
    game.OnPlayerLevelUpdate.Raise(3);
    EXPECT_TRUE(isShown);
}

TEST_F(Ads, AnIdlePlayerGetsOneInterstitialAMinute)
{
    const Lines offer = {"video_ads_available interstitial Inactivity True"};
    Start();
    manager.CreateInactivityTimer();
    RunSeconds(50);
    // A touch after 50 idle seconds starts the minute afresh, so the 59 seconds that follow fall
    // just short of it.
    Input::PressFinger(0, {1, 1});
    RunFrames();
    Input::LiftFinger(0, {1, 1});
    RunSeconds(59);
    // Seconds at a time scale of 0 do not count as idle, or the ten here would complete the
    // minute.
    Time::SetScale(0);
    RunSeconds(10);
    EXPECT_EQ(Take("video_ads_available"), Lines());

    Time::SetScale(1);
    // The count goes on from 59, so the first offer comes about a second in. The sum of 119 stays
    // short of a second offer, which the four seconds after the check then bring.
    RunSeconds(60);
    EXPECT_EQ(Take("video_ads_available"), offer);
    RunSeconds(4);
    EXPECT_EQ(Take("video_ads_available"), offer);
}

TEST_F(Ads, ComingBackFromTheBackgroundOffersAnInterstitial)
{
    Start();
    Engine::SetHidden(true);
    // Going to the background writes nothing at all; the offer belongs to the return.
    EXPECT_EQ(Take(), Lines());
    Engine::SetHidden(false);
    RunSeconds(2);
    EXPECT_EQ(Take("video_ads_available"), Lines{"video_ads_available interstitial Background True"});
}

/// Our own promotion: always ready, and over as soon as it is shown.
struct HouseAds : IAdvertisingService {
    struct Module : CrossPromoModuleImplementor {
        explicit Module(IAdvertisingService& service) : CrossPromoModuleImplementor(service) { SetAvailable(true); }
        void ShowInterstitial() override
        {
            // Both events are raised within the call, show before hide, so the ad is over by the
            // time ShowInterstitial returns.
            Invoke_OnAdShow(AdActionResultType::Success, 0, "", "");
            Invoke_OnAdHide(AdActionResultType::Skip, "", "");
        }
    };

    HouseAds() { modules.push_back(std::make_unique<Module>(*this)); }
    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override { return "crosspromo"; }
    const Modules& SupportedAdsModules() const override { return modules; }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    // Reports success before returning, in keeping with IsAsyncInitializationEnabled, which
    // answers false.
    void Initialize() override { OnServiceInitialized.Raise(*this, InitializationStatus::Success); }

    Modules modules;
};

TEST_F(Ads, ACrossPromotionTakesEveryNthTurnUpToItsDailyLimit)
{
    // Counting turns from 1, the promotion takes the second and then every second one, so 2 and 4.
    // Turn 6 would be next, but two a day are used up. Turn 8 comes a day later and is a promotion
    // again.
    ICrossPromoAdvertisingAbTestData promotion;
    promotion.xPromoFirstInterstitialShowNumber = 2;
    promotion.xPromoIntersititalPresentationOffset = 2;
    promotion.xPromoInterstitialMaxPerDay = 2;
    settings->abTestData.push_back(&promotion);
    settings->adServices = {std::make_shared<HouseAds>()};
    Start();
    EXPECT_NE(manager.GetService<HouseAds>(), nullptr);

    std::string turns;
    for (int turn = 0; turn < 8; ++turn) {
        // A tenth of an hour is six minutes, far more than the 20 seconds required between
        // interstitials, so the delay refuses none of the turns.
        Time::SkipWallClock(TimeSpan::FromHours(turn == 7 ? 24 : 0.1));
        Request(kInterstitial, "Default");
        RunSeconds(2);
        // The house ad leaves no "video_ads_started" line, so an empty result marks its turn with
        // a P.
        turns += Take("video_ads_started").empty() ? "P" : "-";
    }
    EXPECT_EQ(turns, "-P-P---P");
}

TEST_F(Ads, RewardedOffersFollowTheMainSequenceAndThenTheLoop)
{
    struct Rewards : IAbTestRewardSettingsData {
        // Lists "chest" alone and with default values, so the sequence checked below is the one
        // those defaults describe.
        std::vector<RvPlacementAbTestData> GetRewardsSettings() const override { return {{"chest", {}}}; }
    } rewards;
    settings->abTestData.push_back(&rewards);
    Start();

    std::string offers;
    // The player's level is itself the loop variable, so each call is asked for the next level,
    // from 1 to 7.
    for (game.level = 1; game.level <= 7; ++game.level)
        offers += EnumName(manager.GetPlacementSettings("chest").showAdsState) + " ";
    EXPECT_EQ(offers, "None FreeReward None Rewarded Rewarded None Rewarded ");
    EXPECT_THROW(manager.GetPlacementSettings("other"), ArgumentError);
    // Levels count from 1; zero throws instead of yielding an offer, as an unlisted placement
    // does.
    game.level = 0;
    EXPECT_THROW(manager.GetPlacementSettings("chest"), ArgumentError);
}

TEST(AdPlacements, RunParametersByPriorityAndThenEveryChecker)
{
    std::string trace;
    // Makes a checker that adds its letter to the trace when called, so the trace tells which ones
    // ran and in what order. The letter and the answer are copied because the checker outlives
    // this call.
    const auto check = [&](char name, bool answer) {
        return [&trace, name, answer](const std::string&) {
            trace += name;
            return answer;
        };
    };
    AdAvailabilityParametersLib library;
    // Lower priorities run first: "first" has the smallest int and "last" the largest, with the
    // unmarked ones in between.
    library.Add({{kBanner, "last", check('z', true), std::numeric_limits<int>::max()},
                 {kBanner, "plain", check('m', true)},
                 {kBanner, "no", check('n', false)},
                 {kBanner, "first", check('a', true), std::numeric_limits<int>::min()}});
    AdPlacementsController placements;
    const AdPlacementBuilder builder(library, placements);
    // The parameters are named in the reverse of their priority, so that the order of the list
    // cannot pass for the order of running.
    placements.AddPlacement(builder.CreatePlacementSpec({kBanner, "base", "", {"last", "first"}, check('B', true)}));

    // The placement takes over "last" and "first" from its base and adds "plain". Parameters run
    // by priority, a, m, z, then its own checker D and the base's B. D answers false and B is
    // called nevertheless.
    EXPECT_FALSE(builder.CreatePlacementSpec({kBanner, "x", "base", {"plain"}, check('D', false)}).IsAvailable());
    EXPECT_EQ(std::exchange(trace, ""), "amzDB");
    // A parameter that answers false ends the run: after a and n, neither z nor the base's checker
    // B is called.
    EXPECT_FALSE(builder.CreatePlacementSpec({kBanner, "x", "base", {"no"}}).IsAvailable());
    EXPECT_EQ(trace, "an");

    // Asking for an unknown placement is no error and gives false, here with no Default to stand
    // in for it.
    EXPECT_FALSE(placements.IsAdModuleByPlacementAvailable(kBanner, "no default to fall back on"));
    EXPECT_THROW(builder.CreatePlacementSpec({kBanner, "x", "missing"}), ArgumentError);
    // "plain" was added for banners only, and parameters are looked up by kind of ad as well as by
    // name.
    EXPECT_THROW(builder.CreatePlacementSpec({kVideo, "x", "", {"plain"}}), KeyNotFoundError);
}

} // namespace
} // namespace framework::advertising
