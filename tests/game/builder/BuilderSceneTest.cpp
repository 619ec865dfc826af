/*
 * Plays the builder's two screens in a running scene and checks what a player would see there: the
 * construction screen, reached by winning a level, and the decorator, which is shown directly. The
 * fixture starts the game for each test and sends commands through the session; where a test needs
 * a certain state, it sets it in the manager or the preferences before it opens the screen. Checks
 * then read scene objects, such as model scales, effects and the camera's target, beside the
 * manager's numbers. The waits between commands matter, since a look, a fill or a video takes time
 * to run its course.
 */
#include "content/builder/Designs.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/construction/Character.h"
#include "game/builder/decoration/DecoratorController.h"
#include "game/builder/screens/DecoratorScreen.h"
#include "game/level/LevelManager.h"
#include "game/rewards/ProposalManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiScreenManager.h"
#include "game/ui/widgets/VfxHandler.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Interface.h"
#include "tests/support/StartedGame.h"

#include <nlohmann/json.hpp>

using namespace game;
using namespace game::builder;

namespace {

class BuilderScene : public tests::StartedGame {
protected:
    void SetUp() override
    {
        Start();
        Play({"next"});
    }

    void Play(std::initializer_list<std::string_view> commands)
    {
        for (const std::string_view command : commands)
            session.Do(command);
    }

    void OpenConstruction()
    {
        // Fifty stars cover even the dearest building, which costs 9, so the win leads to the
        // builder.
        Manager().SetCurrencyCount(50);
        Play(
            {"solve", "until button mansionButton", "tap mansionButton", "until button premiumSkinButton", "wait 0.5"});
    }

    void OpenDecorator()
    {
        // Goes past the win. It returns as soon as the screen is up, while the opening zoom still
        // holds off touches, so tests that drag wait 2 seconds more.
        Game().Level()->ShowBuilder();
        Play({"until screen Decorator"});
    }

    bool CanPress(std::string_view name)
    {
        const JsonValue buttons = session.Do("buttons")["buttons"];
        return std::ranges::any_of(buttons, [&](const JsonValue& button) { return button["name"] == name; });
    }

    static BuilderManager& Manager() { return *Game().Builder(); }

    template <class T>
    static T& Find()
    {
        // Needs an object of the type in the scene; where its absence is the point, tests compare
        // FindFirst with nullptr instead.
        return *Ref<T>(SceneObject::FindFirst<T>());
    }

    static Location& House() { return *Find<LocationsContainer>().Find(LocationType::CharactersHouse); }

    /// A digit for each skin that can be seen, and a "+" while the premium effect is on.
    static std::string LookOf(const Building& building)
    {
        std::string look;
        int skin = 0;
        for (const BuildingModel* model : building.GetObject().GetAllInChildren<BuildingModel>()) {
            // Skins are numbered by the order of the models under the building. Only a scale of
            // exactly zero counts as hidden, so a model that is still shrinking is seen, and tests
            // wait after a tap before they compare.
            if (model->GetTransform().LocalScale() != Vec3(0))
                look += std::to_string(skin);
            ++skin;
        }
        return look + (building.GetTransform().Find("PremiumEffect")->GetObject().IsActiveSelf() ? "+" : "");
    }

    static std::ptrdiff_t PlotMarkers()
    {
        return std::ranges::count_if(SceneObject::FindAll<ui::VfxHandler>(), [](const ui::VfxHandler* effect) {
            return effect->Type().starts_with("VFX_Building_Spot");
        });
    }

    static Vec3 PanTarget() { return SceneObject::Find("CameraTarget")->GetTransform().Position(); }
};

TEST_F(BuilderScene, TheNextBuildingFollowsEachChoiceAndIsBuiltOnlyForAWatchedVideo)
{
    OpenConstruction();
    // Read after the win that opens the screen, so that stars gained by it do not upset the sum
    // below.
    const int stars = Manager().CurrencyCount();
    const Building& building = *House().Buildings()[0];
    EXPECT_EQ(LookOf(building), "");
    EXPECT_EQ(PlotMarkers(), 1);
    EXPECT_FALSE(CanPress("buildButton"));

    Play({"tap premiumSkinButton", "wait 1", "tap skinButton 1", "wait 1"});
    EXPECT_EQ(LookOf(building), "1");
    EXPECT_EQ(PlotMarkers(), 0);
    EXPECT_TRUE(CanPress("buildButton"));
    EXPECT_FALSE(CanPress("rewardedBuildButton"));

    // A skipped video leaves the chosen skin on show, but nothing is built.
    Play({"tap premiumSkinButton", "wait 1", "set ad-viewer skips", "tap rewardedBuildButton", "wait 6"});
    EXPECT_EQ(LookOf(building), "3+");
    EXPECT_EQ(Manager().UnlockedBuildingsCount(), 0);

    Play({"set ad-viewer watches", "tap rewardedBuildButton", "until button rewardButton", "wait 2"});
    EXPECT_EQ(Manager().CurrentLocationPremiumSkinsBuildings(), std::vector{0});
    EXPECT_EQ(Manager().CurrencyCount(), stars - 3) << "a premium skin costs stars too";
    EXPECT_FALSE(CanPress("continueButton"));
    EXPECT_FALSE(CanPress("skinButton"));
    // The first building is worth 10 points, all that level 1 needs, so the bar ends at 0 of level
    // 2's 60 and a gift is due.
    Play({"expect text 0/60", "tap rewardButton", "until screen SingleChest", "expect no-errors"});
    EXPECT_EQ(SceneObject::FindFirst<LocationsContainer>(), nullptr) << "the gift comes after the visit";
}

TEST_F(BuilderScene, AVideoThatFailsToShowIsTriedAgainOnlyAtTheNextPress)
{
    OpenConstruction();
    const auto failedShows = [&] {
        const JsonValue events = session.Do("events")["events"];
        return std::ranges::count_if(events, [](const JsonValue& event) {
            // The name is tested first, so the result is looked up only in events of that name.
            return event["name"] == "video_ads_started" && event["parameters"]["result"] == "Error";
        });
    };
    // In 20 seconds a retry without a press would show up as a second failure. Once the ads work
    // again, the wait of 5 shows that nothing is built by itself either.
    Play({"tap premiumSkinButton", "wait 1", "set ads show-fails", "tap rewardedBuildButton", "wait 20"});
    EXPECT_EQ(failedShows(), 1);
    Play({"set ads ok", "wait 5"});
    EXPECT_TRUE(Manager().CurrentLocationPremiumSkinsBuildings().empty());

    Play({"tap rewardedBuildButton", "until button rewardButton"});
    EXPECT_EQ(Manager().CurrentLocationPremiumSkinsBuildings(), std::vector{0});
    EXPECT_EQ(failedShows(), 1);
}

TEST_F(BuilderScene, WorkersWanderUntilTheBuildingIsBought)
{
    OpenConstruction();
    const std::vector<Character*> workers = SceneObject::FindAll<Character>();
    ASSERT_EQ(workers.size(), 3u);
    // Each call runs the game on for 0.3 seconds, so it measures the present and not the time
    // since the last call.
    const auto distanceWalked = [&] {
        const Vec3 from = workers[0]->GetTransform().Position();
        session.RunSeconds(0.3f);
        return glm::distance(from, workers[0]->GetTransform().Position());
    };
    Play({"wait 20", "tap skinButton 0", "wait 1"});
    EXPECT_GT(distanceWalked(), 0);
    Play({"tap buildButton"});
    EXPECT_EQ(distanceWalked(), 0);
}

TEST_F(BuilderScene, LeavingWithAPlotMarkedLeavesNoEffectBehind)
{
    // The second visit would count two markers if the first had left its own behind.
    for (int visit = 0; visit < 2; ++visit) {
        OpenConstruction();
        EXPECT_EQ(PlotMarkers(), 1);
        ui::Ui().ScreenManager().HideCurrent();
        Play({"next"});
        EXPECT_EQ(PlotMarkers(), 0);
    }
    // Winning clears every effect that is still listed.
    Play({"win", "expect no-errors"});
}

TEST_F(BuilderScene, ShowsTheSavedSkinsAndMakesUpForMissingOnes)
{
    Preferences::SetString("builder_buildings_skins", R"({"CharactersHouse":[2,3,9]})");
    Preferences::SetString("builder_buildings_premium_skins", R"({"CharactersHouse":[1,4]})");
    Manager().SetUnlockedBuildingsCount(4);
    OpenDecorator();

    std::vector<std::string> looks;
    for (const Ref<Building>& building : House().Buildings())
        looks.push_back(LookOf(*building));
    // Building 1 has skin 3 and is in the premium list, so it shows the effect. Building 2 asks
    // for skin 9, which does not exist, and 3 has no entry, so both fall back to 0. Building 4 is
    // in the premium list but not among the four built, so its plot stays empty.
    EXPECT_EQ(looks, (std::vector<std::string>{"2", "3+", "0", "0", "", "", ""}));
    EXPECT_EQ(PlotMarkers(), 0);
    EXPECT_EQ(SceneObject::FindFirst<Character>(), nullptr);
}

TEST_F(BuilderScene, TheLevelBarRelabelsEvenWhenItsFillIsCutShort)
{
    OpenDecorator();
    const auto& bar = Find<BuilderLevelProgressBar>();
    const auto shown = [&] {
        return fmt::format("{}: {}/{}", bar.CurrentShowingLevel(), bar.CurrentShowingProgress(),
                           bar.ShowingTotalProgress());
    };
    Manager().AddLevelProgress(4);
    EXPECT_EQ(shown(), "1: 0/10");
    // Cuts the first fill short: the bar jumps to that fill's end, 4, and then starts on the next.
    // 4 + 9 = 13 fills the 10 of level 1 and leaves 3 in level 2.
    Manager().AddLevelProgress(9);
    EXPECT_EQ(shown(), "1: 4/10");
    Play({"wait 3"});
    EXPECT_EQ(shown(), "2: 3/60");

    Manager().AddLevelProgress(60);
    // 3 + 60 fills level 2 and leaves 3 in level 3. The screen closes before the bar has filled,
    // yet the bar must show the final numbers at once.
    Play({"tap closeButton", "wait 0.1"});
    EXPECT_EQ(shown(), "3: 3/105");
    Play({"wait 3", "expect no-errors"});
}

TEST_F(BuilderScene, TheLevelBarWaitsInRealTimeButFillsInGameTime)
{
    OpenDecorator();
    const auto& bar = Find<BuilderLevelProgressBar>();
    const Animator& animator = *bar.GetObject().Get<Animator>();
    // At scale 0 the delay before the fill still runs out and the fill is started, but it makes no
    // headway until game time moves again.
    Time::SetScale(0);
    Manager().AddLevelProgress(4);
    Play({"wait 3"});
    EXPECT_TRUE(animator.Bool("Filling"));
    EXPECT_EQ(bar.CurrentShowingProgress(), 0);

    Time::SetScale(1);
    Play({"wait 2"});
    EXPECT_FALSE(animator.Bool("Filling"));
    EXPECT_EQ(bar.CurrentShowingProgress(), 4);
}

TEST_F(BuilderScene, OnlyTheLastStagePaysAndALevelUpUnlocksCellsAndAGift)
{
    // Takes these four off the list, so that two decorations are on offer at level 2.
    for (const auto type :
         {DecorationType::Crow, DecorationType::Bicycle, DecorationType::Cat, DecorationType::Postbox})
        Manager().SetDecorationStage(type, 1);
    Manager().SetCurrentLevel(2);
    Manager().SetCurrentLevelProgress(56);
    OpenDecorator();
    const auto offers = [] { return SceneObject::FindAll<DecorationCellStateIncomplete>().size(); };
    EXPECT_EQ(offers(), 2u);

    // The list opens at the dog house.
    Play({"set ad-viewer skips", "tap rewardedVideoButton 0", "wait 6"});
    EXPECT_EQ(Manager().GetDecorationStage(DecorationType::DogHouse), 0);
    Play({"set ad-viewer watches", "tap rewardedVideoButton 0", "wait 8", "expect text 1/2"});
    EXPECT_EQ(Manager().GetDecorationStage(DecorationType::DogHouse), 1);
    // The first of the two stages pays nothing. The second pays 5, and 56 + 5 = 61 fills the 60 of
    // level 2 and leaves 1 of level 3's 105.
    EXPECT_EQ(Manager().CurrentLevelProgress(), 56);
    EXPECT_LT(glm::distance(PanTarget(), content::DecorationDesign::Of(DecorationType::DogHouse).site.position), 0.1f);

    Play({"tap rewardedVideoButton 0", "wait 8", "expect text 1/105"});
    // The finished dog house leaves the list and level 3 brings two more: 2 - 1 + 2 = 3.
    EXPECT_EQ(offers(), 3u);

    Play({"tap closeButton", "until screen SingleChest"});
    // Unlike the gift after a building, this one opens while the estate is still there behind it.
    EXPECT_NE(SceneObject::FindFirst<LocationsContainer>(), nullptr);
    Play({"next", "expect no-errors"});
    EXPECT_EQ(SceneObject::FindFirst<LocationsContainer>(), nullptr);
    EXPECT_FALSE(Game().Proposal()->HasProposal(rewards::ProposalType::BuilderGiftSingleChest));
}

TEST_F(BuilderScene, ADragHoldsTheGroundUnderTheFingerWithinTheBounds)
{
    OpenDecorator();
    Play({"wait 2"});
    const Camera& camera = Find<DecoratorCameraController>().MainCamera();
    const Vec3 ground = PanTarget();
    const Vec2 start(camera.WorldToScreenPoint(ground));
    session.Do(fmt::format("touch down {} {}", start.x, start.y));
    session.Do(fmt::format("touch move {} {}", start.x + 100, start.y + 60));
    Play({"wait 2"});
    // The ground that was under the finger must have moved across the screen as far as the finger
    // did, to within a pixel.
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(ground)), start + Vec2(100, 60)), 1);

    Play({"touch up 300 600"});
    for (int drag = 0; drag < 4; ++drag)
        Play({"touch down 520 600", "touch move 20 600", "touch up 20 600"});
    // Four drags of 500 pixels to the left carry the view to the right until it stops. The point
    // closest to x = 1000, far outside, lies on that limit.
    EXPECT_FLOAT_EQ(PanTarget().x, Find<LocationsBounds>().ClosestPoint({1000, 0, 0}).x);
}

TEST_F(BuilderScene, AFingerThatCameDownDuringTheZoomDoesNotMakeTheViewJump)
{
    OpenDecorator();
    // The case needs a finger that comes down while touches are refused, so the test ends here if
    // the zoom is already over.
    ASSERT_FALSE(Find<DecoratorCameraController>().IsTouchesAllowed());
    const Vec3 before = PanTarget();
    // When the zoom is over, the next move finds the finger 110 pixels from where it came down.
    // That distance must not pan the view, while the 40 pixels after it do.
    Play({"touch down 300 600", "touch move 400 700", "wait 2", "touch move 410 700"});
    EXPECT_EQ(PanTarget(), before);
    Play({"touch move 450 700"});
    EXPECT_LT(PanTarget().x, before.x - 1);
}

TEST_F(BuilderScene, OnlyTheLatestLookReportsAndNoneAfterTheSceneIsGone)
{
    OpenDecorator();
    Play({"wait 2"});
    std::vector<DecorationType> reported;
    DecoratorCameraController::OnLookedAtDecoration.Subscribe(
        this, [&](DecorationType type, Vec2) { reported.push_back(type); });
    Manager().UpgradeDecoration(DecorationType::Cat);
    Play({"wait 0.4"});
    // Replaces the look at the cat, which then never reports. 0.8 seconds after the first look
    // began, touches are still held off by this one, which is only 0.4 old.
    Manager().UpgradeDecoration(DecorationType::Crow);
    Play({"wait 0.4"});
    EXPECT_FALSE(Find<DecoratorCameraController>().IsTouchesAllowed());
    Play({"wait 1"});
    EXPECT_TRUE(Find<DecoratorCameraController>().IsTouchesAllowed());

    Manager().UpgradeDecoration(DecorationType::Bicycle);
    // Drops the look at the bicycle while it is under way, so it must not report either.
    Find<DecoratorController>().Dispose();
    Play({"wait 2"});
    EXPECT_EQ(reported, std::vector{DecorationType::Crow});
}

TEST_F(BuilderScene, EveryDecorationHasALookForEachUpgradeAndCanBePannedTo)
{
    OpenDecorator();
    for (const auto& [type, info] : Manager().DecorationInfos()) {
        Decoration& decoration = *Find<DecorationsContainer>().Find(type);
        int upgrades = 0;
        // Upgrades the scene object itself, without the manager, until it refuses, so this counts
        // the looks that exist and not the saved stages.
        while (decoration.TryUpgrade())
            ++upgrades;
        EXPECT_EQ(upgrades, info.stagesCount) << EnumName(type);
        EXPECT_TRUE(Find<LocationsBounds>().Contains(decoration.CameraTargetPosition())) << EnumName(type);
    }
}

TEST_F(BuilderScene, TheRichestEstateStaysWithinTheDrawingBudgetOnTheTallestScreen)
{
    Screen::SetSize(540, 1260);
    Manager().UnlockAllDecorations();
    // Stops at 16 of 17, since OpenConstruction needs one building left to offer. The stars spent
    // here may go below zero; OpenConstruction sets them to fifty again.
    while (Manager().TotalUnlockedBuildingsCount() < 16)
        Manager().UnlockCurrentBuilding(BuilderManager::kPremiumSkinIndex, true);
    const auto expectWithinBudget = [this](const char* view) {
        const JsonValue cost = session.Do("draw-cost");
        EXPECT_LE(cost["triangles"].get<int>(), 30000) << view;
        EXPECT_LE(cost["drawCalls"].get<int>(), 150) << view;
    };

    OpenConstruction();
    Play({"tap premiumSkinButton", "wait 1", "tap rewardedBuildButton", "wait 8"});
    expectWithinBudget("the whole beach");
    Play({"next"});
    OpenDecorator();
    // Measured at once, before the zoom has run, because the opening view takes in something else
    // than the view at rest.
    expectWithinBudget("the decorator's opening");
    Play({"wait 2"});
    Find<DecoratorCameraController>().LookAtPosition({0, 0, -6}, true);
    Play({"wait 2"});
    expectWithinBudget("between the locations");
}

} // namespace
