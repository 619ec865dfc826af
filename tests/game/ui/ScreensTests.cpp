/*
 * Plays through the menus as a player would, on the Start, Game, Fail, result and Roulette
 * screens, and checks what is shown, what can be pressed and what is paid or saved. Most tests
 * start at a chosen level, drive the game with scripted commands and then compare balances,
 * counted events or captions. Many press a button several times or interrupt an animation, since a
 * payment or restart must happen exactly once however the timing falls.
 */
#include "game/level/LevelsOrderManager.h"
#include "game/rewards/ProposalManager.h"
#include "game/rewards/ResultFlowManager.h"
#include "game/shell/ads/AdvertisingAbTestData.h"
#include "game/shell/tuning/AbTestData.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/widgets/VfxHandler.h"
#include "game/ui/widgets/motion/DynamicElement.h"
#include "game/ui/widgets/motion/FadeComponent.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "tests/game/ui/MenusFixture.h"

namespace tests {
namespace {

using level::LevelCategoryType;
using rewards::ProposalType;

class Screens : public MenusFixture {
protected:
    static int Coins() { return GameStats().SoftCurrencyCount(); }
    static int RewardOf(LevelCategoryType category) { return GameConfig::Instance().GetLevelReward(category); }
    // Opacity of the fade's picture: 0 means that nothing is left covering the screen.
    static float Cover()
    {
        return SceneObject::FindFirst<FadeComponent>()->GetObject().GetInChildren<Picture>()->Alpha();
    }
    /// Sits out the pause that the game keeps between interstitials.
    void MakeAnInterstitialDue()
    {
        // One second more than the pause, so that the test does not sit right on its limit.
        session.RunSeconds(AdvertisingAbTestData::Instance().delayBetweenInterstitials + 1);
    }
};

TEST_F(Screens, TheMenuOpensUpAsThePlayerAdvances)
{
    StartAtLevel(1);
    const struct {
        int level;
        bool hasMenu, hasRoulette;
        const char* hint;
    } cases[] = {
        {1, false, false, "DRAG"}, {2, true, false, "DRAG"}, {5, true, false, "SHOP"}, {6, true, true, "DRAG"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        // The level is changed without playing, so the Start screen has to be hidden and shown
        // again to take it up.
        Game().LevelsOrder()->SetCurrentLevelForced(expected.level);
        Ui().ScreenManager().HideCurrentAndShow(UiScreenType::Start);
        Play("until screen Start");
        EXPECT_EQ(CanPress("skinsCollectionButton"), expected.hasMenu);
        EXPECT_EQ(CanPress("rouletteButton"), expected.hasRoulette);
        // This caption belongs to the stretch in which the menu is open but the roulette is not:
        // of the four cases, levels 2 and 5.
        EXPECT_EQ(Shows("Level 5"), expected.hasMenu && !expected.hasRoulette);
        EXPECT_TRUE(Shows(expected.hint));
    }
}

// The parameter is the horizontal position of the cell at which the hint starts. The tests take 9
// as the dividing line, and the values 5 and 14 lie on either side of it.
class StartHint : public Screens, public testing::WithParamInterface<float> {};

TEST_P(StartHint, ItsCaptionStandsOnTheSideThatTheHintedStrokeLeavesFree)
{
    const float cellX = GetParam();
    StartAtLevel(3, cellX);
    session.RunSeconds(1);
    const auto labels = SceneObject::FindAll<Label>();
    const auto caption = std::ranges::find(labels, "DRAG TO DIG", &Label::Text);
    ASSERT_NE(caption, labels.end());
    const RectTransform& rect = RectOf(**caption);
    // The label's position is turned into screen coordinates through its canvas, so that it can be
    // compared with half the screen's width.
    const float x = rect.GetObject().GetInParent<Canvas>()->WorldToScreen(rect.GetTransform().Position()).x;
    // The stroke bends from the cell towards the middle of the screen.
    EXPECT_EQ(x > Screen::Width() / 2.0f, cellX < 9) << "caption at " << x;
}

// Prisoners set off walking right, and on a tunnel that runs down to the left less steeply than about 30 degrees they
// stop: bent to the left, the hinted stroke must end steeper than that, while bent to the right it may run flatter.
TEST_P(StartHint, ItsStrokeEndsWherePrisonersWhoWalkRightFollowIt)
{
    const float cellX = GetParam();
    StartAtLevel(3, cellX);
    session.RunSeconds(1);
    const auto screenPoint = [](std::string_view name) {
        const SceneObject* dot = SceneObject::Find(name);
        EXPECT_NE(dot, nullptr) << name;
        return dot ? dot->GetInParent<Canvas>()->WorldToScreen(dot->GetTransform().Position()) : Vec2{};
    };
    // The step from Dot9 to Dot10 gives the direction in which the stroke ends.
    const Vec2 end = screenPoint("Dot10") - screenPoint("Dot9");
    // Negating y makes a downward step positive, and the absolute x treats left and right alike. A
    // step of (-3, -4) gives atan2(4, 3), about 53 degrees.
    const float degreesBelowTheLevel = std::atan2(-end.y, std::abs(end.x)) / kDegToRad;
    if (cellX < 9) {
        EXPECT_GT(end.x, 0);
    } else {
        EXPECT_LT(end.x, 0);
        // The limit of 40 keeps a margin above the 30 degrees or so at which prisoners stop.
        EXPECT_GT(degreesBelowTheLevel, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(CellOnEitherSide, StartHint, testing::Values(5.0f, 14.0f));

TEST_F(Screens, TwoFingersStartTheLevelOnceAndAButtonDoesNotStartIt)
{
    StartAtLevel(1);
    // The touch beside the open popup and the tap that closes it must both leave the level
    // unstarted.
    Play("tap settingsButton; until popup Settings; touch down 20 20; touch up 20 20; tap closeButton; wait 0.5");
    EXPECT_EQ(GameStats().CurrentLevelAttemptCount(), 0);

    // Both fingers go down before another frame is played, so the screen meets them together and
    // must count one attempt.
    Input::PressFinger(0, {20, 300});
    Input::PressFinger(1, {40, 300});
    Play("until screen Game");
    EXPECT_EQ(GameStats().CurrentLevelAttemptCount(), 1);
    EXPECT_TRUE(Shows("THE CAR"));
    Play("wait 3");
    EXPECT_FALSE(Shows("THE CAR"));
}

TEST_F(Screens, TheStartScreenIsDeafWhileItWaitsForAnInterstitial)
{
    StartAtLevel(3);
    AdvertisingAbTestData::Instance().isNeedShowSettingsOpenInterstitials = true;
    MakeAnInterstitialDue();
    // The manual viewer leaves the ad open until its close button is tapped, which gives the test
    // time to look at the screen behind it.
    Play("set ad-viewer manual; tap settingsButton");
    EXPECT_FALSE(Ui().ScreenManager().ActiveItem()->AcceptsInput());
    Play("until button adCloseButton; tap adCloseButton; until popup Settings; tap closeButton; wait 1");
    EXPECT_EQ(Popups(), "[]");
    // The level can only begin if the screen listens again after the ad and the popup.
    BeginLevel();
}

TEST_F(Screens, HammeringRestartRestartsOnce)
{
    StartAtLevel(2);
    // The second round shows that the button works again after a restart.
    for (int round = 1; round <= 2; ++round) {
        BeginLevel();
        Hammer("restartButton", 6);
        Play("until screen Start 5; wait 0.3");
        // Six presses a round must add just one event, so the total equals the round's number.
        EXPECT_EQ(CountEvents("level_finish"), round);
        EXPECT_EQ(Cover(), 0);
    }
}

TEST_F(Screens, ARestartIsDroppedWhenTheLevelIsLostDuringItsFade)
{
    StartAtLevel(2);
    BeginLevel();
    // Held to see whether the level outlives the restart that is about to be interrupted.
    const Ref<level::LevelBase> lost = Game().Level()->CurrentLevel();
    Play("tap restartButton");
    // The tap has only begun the fade, so the level is lost before the restart is carried out.
    KillEveryone();
    Play("until screen Fail 10");
    // Still set when Fail is up: the pending restart did not replace the lost level.
    EXPECT_TRUE(lost);
    EXPECT_EQ(Cover(), 0);

    Hammer("restartButton", 2);
    Play("until screen Start 10");
    BeginLevel();
    EXPECT_TRUE(CanPress("restartButton"));
    EXPECT_EQ(CountEvents("level_finish"), 2);
}

TEST_F(Screens, ARestartIsDroppedWhenTheLevelIsWonDuringItsFade)
{
    StartAtLevel(2);
    // With stars owed no building is affordable, so the result leads back to Start without a visit
    // to the Builder.
    OweStars();
    BeginLevel();
    Play("tap restartButton");
    // Completes the level directly, since playing the solution would outlast the fade.
    Game().Level()->CurrentLevel()->CompleteLevel();
    Play("until screen ResultCommon 20");
    EXPECT_EQ(Cover(), 0);
    Play("next");
    BeginLevel();
    // The dropped restart must not leave the button dead in the next level.
    EXPECT_TRUE(CanPress("restartButton"));
}

TEST_F(Screens, ACommonResultPaysInFullHoweverEarlyItIsClosed)
{
    StartAtLevel(1);
    OweStars();
    int finishes = 0;
    Game().ResultFlow()->OnProcessFinished.Subscribe(this, [&] { ++finishes; });
    // Before the coins have set off, while they fly, and after.
    for (const float seconds : {0.0f, 1.2f, 4.0f}) {
        const int coins = Coins();
        const int stars = GameStats().BuilderCurrencyCount();
        // Treasures are cleared before the level and set after it, so what the solution picks up
        // does not matter. The three set here add 30 coins to the common reward.
        GameStats().SetCollectedTreasuresOnCurrentLevel(0);
        Play("solve");
        GameStats().SetCollectedTreasuresOnCurrentLevel(3);
        Play("until button continueButton");
        // The win has already moved the current level on, so the result names the one before it.
        EXPECT_TRUE(Shows(fmt::format("LEVEL {}", GameStats().CurrentLevel() - 1)));
        EXPECT_TRUE(Shows(fmt::format("+{}", RewardOf(LevelCategoryType::Common) + 30)));
        session.RunSeconds(seconds);
        // Three presses in a row must neither pay twice nor cut the payment short.
        Hammer("continueButton", 3);
        Play("next");
        EXPECT_EQ(Coins() - coins, RewardOf(LevelCategoryType::Common) + 30);
        EXPECT_EQ(GameStats().BuilderCurrencyCount() - stars, 3);
        EXPECT_EQ(GameStats().CollectedTreasuresOnCurrentLevel(), 0);
    }
    // One finish for each of the three wins, although the button was pressed three times in each.
    EXPECT_EQ(finishes, 3);
}

TEST_F(Screens, ClosingAResultAsItsStarsLandLeavesNoStarEffect)
{
    StartAtLevel(1);
    OweStars();
    Play("solve; until button continueButton");
    // OweStars leaves the balance at -100, so the first star to land is the first moment at which
    // it is higher.
    session.RunUntil([] { return GameStats().BuilderCurrencyCount() > -100; }, 5, "the first star");
    Ui().ScreenManager().HideCurrent();
    Play("wait 0.05");

    // Three stars on -100 make -97: those still in the air when the screen was hidden are credited
    // as well.
    EXPECT_EQ(GameStats().BuilderCurrencyCount(), -97);
    // The hidden screen is kept among the used items, and its effects are looked for even where
    // they are inactive.
    const SceneObject& screen = Ui().ScreenManager().UsedItems().at(UiScreenType::ResultCommon)->GetObject();
    for (const VfxHandler* effect : screen.GetAllInChildren<VfxHandler>(Search::IncludeInactive))
        EXPECT_FALSE(effect->Type().starts_with("VFX_GUI_Star")) << effect->Type();
}

/// The seconds that the result has been on show: before anything is paid, and with coins in the air.
class QuittingOnAResult : public Screens, public testing::WithParamInterface<float> {};

TEST_P(QuittingOnAResult, SavesAllItsCoinsAndStars)
{
    StartAtLevel(1);
    Play("solve; until button continueButton");
    session.RunSeconds(GetParam());
    const int reward = RewardOf(LevelCategoryType::Common);
    // Makes sure that part of the reward is still unpaid; otherwise quitting would have nothing to
    // rescue.
    ASSERT_LT(Coins(), reward);
    Play("quit");

    // Read from the file itself, not from memory, so this is what has really been stored. A
    // missing key reads as 0 and fails the check.
    const JsonValue saved = JsonValue::parse(Files::Read(Files::DataFolder() / "preferences.json").value());
    EXPECT_EQ(saved.value("soft_currency_count", 0), reward);
    EXPECT_EQ(saved.value("builder_currency_count", 0), 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, QuittingOnAResult, testing::Values(0.0f, 1.2f));

// No stars are owed here, unlike in the tests above, so the three that land can pay for a building
// and the build button replaces the continue button.
TEST_F(Screens, TheBuildButtonTakesOverWhenTheStarsHaveLanded)
{
    StartAtLevel(1);
    Play("solve; until button continueButton; until button mansionButton 3");
    EXPECT_FALSE(CanPress("continueButton"));
}

// Begins each test on the bonus result with two gold bars collected. Skipping pays the plain
// reward; a boost brings the total to twice the reward plus 20 for the bars.
class BonusResult : public Screens {
protected:
    void SetUp() override
    {
        StartAtLevel(AbTestData::Instance().firstLevelForShowBonusLevel);
        Play("solve");
        // Set between the win and the result screen, so that the screen already finds two bars,
        // whatever the solution collected.
        GameStats().SetCollectedGoldBarsOnCurrentLevel(2);
        Play("until screen ResultBonus");
    }

    // Initialized when the fixture is constructed, before SetUp starts the level, so it cannot
    // depend on anything done there.
    const int reward = RewardOf(LevelCategoryType::Bonus);
};

TEST_F(BonusResult, SkippingPaysNoGoldBars)
{
    // The video is broken off, so it earns no boost, and the screen is then left by its skip
    // button.
    Play("set ad-viewer skips; tap boostButton; wait 1; until button skipButton; tap skipButton; next");
    EXPECT_EQ(Coins(), reward);
    // The bars are used up although they were not paid for, so they cannot carry over to a later
    // level.
    EXPECT_EQ(GameStats().CollectedGoldBarsOnCurrentLevel(), 0);
}

TEST_F(BonusResult, ABoostPaysOnceAndClosesTheScreen)
{
    // Only the first of the three presses may count, or the reward would be added more than once.
    Hammer("boostButton", 3);
    Play("until screen Start");
    EXPECT_EQ(Coins(), 2 * reward + 20);
}

TEST_F(BonusResult, AVideoButtonCountsDownUntilAVideoIsReadyAndThenShowsIt)
{
    // Without a connection the press opens a popup and starts no countdown.
    Play("set network off; wait 0.1; tap boostButton; until popup NoInternet; tap closeButton; set network on; wait "
         "0.5");
    // The failed show is not tried again; the press after it finds no video and waits for one.
    Play("set ads show-fails; tap boostButton; set ads no-fill; wait 0.5; tap boostButton; wait 2.5");
    // The countdown starts at 9 and drops by one each second, so 2.5 seconds after the press it
    // stands at 7.
    EXPECT_TRUE(Shows("7"));
    // Another press must not start it afresh: a second later it reads 6, not 9.
    Play("tap boostButton; wait 1");
    EXPECT_TRUE(Shows("6"));
    EXPECT_EQ(Coins(), reward);

    // No further press is needed: once a video can be had, the waiting button shows it and the
    // boost is paid.
    Play("set ads ok; until screen Start 200");
    EXPECT_EQ(Coins(), 2 * reward + 20);
}

TEST_F(BonusResult, ACountdownThatRanOutShowsAgainForTheNextWait)
{
    // After 9.5 seconds the countdown has reached 0 and is still visible, which is how its label
    // is found below.
    Play("set ads show-fails; tap boostButton; set ads no-fill; wait 0.5; tap boostButton; wait 9.5");
    const auto labels = Ui().ScreenManager().ActiveItem()->GetObject().GetAllInChildren<Label>();
    const auto countdown = std::ranges::find(labels, "0", &Label::Text);
    ASSERT_NE(countdown, labels.end());
    // The label is kept because its text is about to change and could not be searched for again.
    const Ref<Label> label = *countdown;
    Play("wait 1");
    EXPECT_FALSE(label->IsActiveAndEnabled());

    // Having no connection ends the wait.
    Play("set network off; wait 0.1; tap boostButton; until popup NoInternet; tap closeButton; set network on");
    Play("wait 0.5; tap boostButton; wait 0.5");
    EXPECT_TRUE(label->IsActiveAndEnabled());
    // The new wait starts from the top and does not carry on from the 0 at which the last one
    // ended.
    EXPECT_EQ(label->Text(), "9");
}

TEST_F(Screens, TheWheelBringsItsPartsInOneAfterAnotherAndTheKeyPReplaysThem)
{
    StartAtLevel(7);
    Play("tap rouletteButton; until screen Roulette");
    const SceneObject& screen = Ui().ScreenManager().ActiveItem()->GetObject();
    const auto parts = screen.GetAllInChildren<DynamicElement>();
    ASSERT_GE(parts.size(), 4u);
    // Counts the parts that have arrived: full size, no offset and fully opaque. A part that is
    // still moving, growing or fading does not count.
    const auto atRest = [&] {
        return std::ranges::count_if(parts, [](const DynamicElement* part) {
            const Transform& transform = part->GetTransform();
            return transform.LocalScale() == Vec3(1) && transform.LocalPosition() == Vec3(0) &&
                   part->GetObject().Get<CanvasGroup>()->Alpha() == 1;
        });
    };
    EXPECT_EQ(atRest(), std::ssize(parts));
    EXPECT_TRUE(CanPress("freeSpinButton"));

    // The key sends every part back to its starting state, so shortly afterwards none is at rest.
    Input::PressKey(Key::P);
    Play("wait 0.05");
    EXPECT_EQ(atRest(), 0);
    Play("wait 0.35");
    EXPECT_GT(atRest(), 0) << "the wheel and the close button, which come first";
    // About 0.4 seconds in, some have landed and others have not, which proves that they do not
    // all come at once.
    EXPECT_LT(atRest(), std::ssize(parts));
    Play("wait 1");
    EXPECT_EQ(atRest(), std::ssize(parts));
}

TEST_F(Screens, SettingsAreStoredAndTheTermsNeedAConnection)
{
    session.Do("set consent applies");
    // Sound is tapped once and ends up off; vibration is tapped twice and is on again.
    Play("next; tap settingsButton; until popup Settings; tap soundButton; tap vibroButton; tap vibroButton");
    EXPECT_FALSE(CommonStats().IsSoundsEnabled());
    EXPECT_TRUE(CommonStats().IsTapticEnabled());

    Play("set network off; tap termsAndPolicyButton; wait 0.6");
    EXPECT_TRUE(Shows("No internet connection"));
    // The first tap closes the message, the second the settings, which are then opened anew to
    // show the stored state.
    Play("tap closeButton; wait 0.5; tap closeButton; wait 0.5; tap settingsButton; until popup Settings");
    EXPECT_TRUE(Shows("OFF"));
}

TEST_F(Screens, OffersAreQueuedOnceEachAsLevelsAreWon)
{
    StartAtLevel(1);
    // Cleared so that rating the game and the first roulette can still come due.
    CommonStats().SetWasRated(false);
    GameStats().SetWasRouletteShownFirstTime(false);
    using enum ProposalType;
    // Each row gives the level that comes next, the keys added before it and the proposals
    // expected in the queue, in order.
    const struct {
        int nextLevel, keys;
        std::vector<ProposalType> queued;
    } wins[] = {{2, 0, {RateUs}},        {3, 2, {}}, {5, 3, {RvSingleChest, MultipleChests}},
                {6, 0, {FirstRoulette}}, {7, 0, {}}, {15, 0, {RvSingleChest}}};
    rewards::ProposalManager& proposals = *Game().Proposal();
    for (const auto& win : wins) {
        GameStats().SetCurrentLevel(win.nextLevel);
        GameStats().TakeGameplayKeys(3);
        GameStats().AddGameplayKeys(win.keys);
        // Raised twice for the same level: the second time must not queue anything again.
        Game().Level()->OnLevelNumberIncreased.Raise();
        Game().Level()->OnLevelNumberIncreased.Raise();
        EXPECT_EQ(GameStats().RequiredProposals(), win.queued) << "before level " << win.nextLevel;
        for (const ProposalType type : win.queued) {
            // While blocked, a pop fails and leaves the proposal where it is. Once unblocked it
            // succeeds a single time, which also empties the queue for the next row.
            proposals.SetIsProposalsBlocked(true);
            EXPECT_FALSE(proposals.TryPopProposal(type));
            proposals.SetIsProposalsBlocked(false);
            EXPECT_TRUE(proposals.TryPopProposal(type));
            EXPECT_FALSE(proposals.TryPopProposal(type));
        }
    }
}

TEST_F(Screens, ADueNotificationIsSavedAtQuitFromAHiddenMenu)
{
    StartAtLevel(2);
    // The level is running when the game quits, so the menu is hidden at the moment of saving.
    BeginLevel();
    Play("quit");
    const std::string saved = Files::Read(Files::DataFolder() / "preferences.json").value();
    EXPECT_EQ(JsonValue::parse(saved)["notifier_collection_saved_by_timer"], 1);
}

} // namespace
} // namespace tests
