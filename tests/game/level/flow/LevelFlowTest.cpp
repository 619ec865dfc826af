/*
 * Plays small levels in a running game and checks what the player would meet: the order of level
 * events, saved keys, statistics, screens, camera and digging. A test hands a JSON fragment to
 * Breakout, or an asset path to a Session, then digs, taps and waits through session commands. The
 * outcome is read both from live objects and from the events the game has reported. The helpers at
 * the top look at the game as it is at that moment, so tests build the game before calling them.
 */
#include "framework/core/services/Services.h"
#include "game/level/LevelManager.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/camera/VirtualCamera.h"
#include "game/level/characters/skins/CharacterSkinChanger.h"
#include "game/level/digging/RegionGenerator.h"
#include "game/level/finish/LevelEndObject.h"
#include "game/level/input/TouchManager.h"
#include "game/level/objects/pickups/GameplayKey.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/ads/AdvertisingAbTestData.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/device/Screen.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/game/level/characters/Breakout.h"

using namespace game;
using namespace tests;

namespace {

using Texts = std::vector<std::string>;

/// A shaft under the cell leads past a key to the road.
constexpr std::string_view kShaft = R"("depth": 16, "holes": [{"box": [3, -12, 6.5, -2.5]}],
                                       "objects": [{"kind": "key", "at": [5.5, -6]}])";
/// The same shaft ends on spikes.
constexpr std::string_view kPit = R"("depth": 20, "holes": [{"box": [3, -11, 6.5, -2.5]}],
                                     "objects": [{"kind": "key", "at": [5.5, -6]}, {"kind": "key", "at": [15, -6]},
                                                 {"kind": "spikes", "at": [5, -11], "width": 5}])";

LevelManager& Levels()
{
    return *Game().Level();
}

/// The "result" of every "level_finish" so far.
Texts Results(Breakout& game)
{
    Texts results;
    // The array gets a name so that it outlives the loop; a range-for straight over a subscript of
    // a temporary could be left with a dangling reference.
    const JsonValue events = game.session.Do("events")["events"];
    for (const JsonValue& event : events)
        if (event["name"] == "level_finish")
            results.push_back(event["parameters"]["result"]);
    return results;
}

// The tiny radius makes this a point test, and the mask keeps characters and objects on other
// layers from counting as ground.
bool IsGroundAt(Vec2 point)
{
    return !Physics2D::OverlapCircle(point, 0.01f, {Layers::Mask(Layers::kGround)}).empty();
}

// The answer holds for the camera's present place and zoom, so it has to be worked out again after
// the camera has moved.
Vec2 OnScreen(Vec2 point)
{
    return Game().Camera()->MainCamera()->WorldToScreenPoint({point, 0});
}

// Takes world units and converts them just before sending, because the touch command expects
// screen coordinates.
void Touch(Breakout& game, std::string_view phase, Vec2 point, int finger = 0)
{
    game.session.Do(fmt::format("touch {} {} {} {}", phase, OnScreen(point).x, OnScreen(point).y, finger));
}

TEST(LevelFlow, AWinTakesItsStepsInOrderAndLeadsToTheNextLevel)
{
    Breakout game(kShaft);
    // In debt, so that the three stars buy no building on the way.
    Preferences::SetInt("builder_currency_count", -3);
    Texts steps;
    // Builds a handler that takes arguments of whatever kind, so one recorder fits events with
    // different signatures. The step name is captured by value because the handler outlives this
    // call.
    const auto note = [&](const char* step) { return [&steps, step](auto&&...) { steps.push_back(step); }; };
    // Subscribing after the game was built leaves the creation of the first level out of the list;
    // the "created" expected below belongs to the second.
    Levels().OnLevelCompleted.Subscribe(&game, note("completed"));
    Levels().OnLevelFinishStarted.Subscribe(&game, note("car leaves"));
    Levels().OnLevelNumberIncreased.Subscribe(&game, note("number"));
    Levels().OnLevelFinished.Subscribe(&game, note("finished"));
    Levels().OnLevelDestroying.Subscribe(&game, note("destroying"));
    Levels().OnLevelCreated.Subscribe(&game, note("created"));
    EXPECT_EQ(game.session.Do("until event level_start")["event"]["parameters"]["level_number"], "1");
    EXPECT_EQ(GameStats().CurrentLevelAttemptCount(), 1);

    game.Open();
    game.Until("the win", [&] { return game.Level().IsWon(); });
    // The shaft holds a single key, so its index in the saved list is 0.
    EXPECT_EQ(Preferences::GetString("collected_keys"), "[0]");
    EXPECT_EQ(Game().Camera()->CurrentVirtualCamera(), game.Level().GetLevelEndObject()->GetVirtualCamera());
    // A restart asked for after the win must change nothing: the steps below stay in order and the
    // results hold "Complete" without a "Reload".
    Levels().Restart();

    const JsonValue finish = game.session.Do("until event level_finish")["event"]["parameters"];
    EXPECT_EQ(finish["level_number"], "1");
    EXPECT_EQ(finish["level_type"], "Common");
    EXPECT_EQ(game.TimesHeard("Star03"), 1);
    game.session.Do("next");

    EXPECT_EQ(steps, (Texts{"completed", "car leaves", "number", "finished", "destroying", "created"}));
    EXPECT_EQ(Results(game), Texts{"Complete"});
    EXPECT_EQ(game.Level().Name(), "Level_1");
    // One prisoner out of one earns all three stars.
    EXPECT_EQ(Levels().LastLevelInfo().AchievedStarsCount(), 3);
    EXPECT_EQ(GameStats().CurrentLevel(), 2);
    // The next level has been created but not started, so its attempts are still at 0, whereas the
    // first level stood at 1 after its level_start.
    EXPECT_EQ(GameStats().CurrentLevelAttemptCount(), 0);
    EXPECT_FALSE(Preferences::HasKey("collected_keys"));
}

TEST(LevelFlow, ALossShowsTheFailScreenAfterASecondAndWhatWasTakenStaysGone)
{
    Breakout game(kPit);
    game.Open();
    game.Until("the loss", [&] { return game.Level().IsCompleted(); });
    // Stops just short of the second that the fail screen waits, to prove that it does not come
    // early.
    game.session.RunSeconds(0.9f);
    EXPECT_NE(game.session.Do("state")["screen"], "Fail");
    game.session.Do("until screen Fail 2");
    game.session.RunSeconds(3);
    // Dividing by the screen size turns pixels into fractions, which makes the check independent
    // of the resolution.
    const Vec2 pit = OnScreen({5, -11}) / Screen::Size();
    EXPECT_TRUE(Rect(0, 0.3f, 1, 0.6f).Contains(pit)) << "the camera stays on what happened";

    // Index 0 is the key at x = 5.5, while 7 and -1 match nothing in a level with two keys. After
    // the reload the key at x = 15 must be the one left, so the odd entries are passed over
    // without harming the valid one.
    Preferences::SetString("collected_keys", "[7,0,-1]");
    game.session.Do("next");
    const auto keys = game.Level().GetObject().GetAllInChildren<GameplayKey>();
    // Fatal on purpose, since the next line reads the first element.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0]->GetTransform().Position().x, 15);
    EXPECT_FALSE(game.Level().IsPlayed());
    EXPECT_EQ(Results(game), (Texts{"Fail", "Reload"}));
    EXPECT_EQ(GameStats().CurrentLevel(), 1);
    // The key picked up on the way to the spikes still counts although the level was lost.
    EXPECT_EQ(GameStats().GameplayKeys(), 1);
}

TEST(LevelFlow, TwoRestartsBeforeTheFailScreenGiveOneLevelAndNoFailScreen)
{
    Breakout game(kPit);
    game.Open();
    game.Until("the loss", [&] { return game.Level().IsCompleted(); });
    // The loss is already reported, but the fail screen is still pending at this point, so the
    // restarts have to cancel it.
    game.session.RunSeconds(0.6f);
    Levels().Restart();
    Levels().Restart();
    // Long enough for the pending fail screen, or a second level from the second call, to show
    // itself.
    game.session.RunSeconds(3);

    EXPECT_EQ(game.session.Do("state")["screen"], "Start");
    EXPECT_EQ(SceneObject::FindAll<LevelBase>().size(), 1u);
    // Two calls, one "Reload": the second restart joins the first instead of being reported again.
    EXPECT_EQ(Results(game), (Texts{"Fail", "Reload"}));
}

TEST(LevelFlow, TheRestartButtonBringsBackTheGroundAndTheStartScreen)
{
    Breakout game(kShaft);
    game.session.Do("dig 0.3 10 -3 10 -6");
    // Makes sure the stroke really dug here; otherwise the ground found after the restart would
    // prove nothing.
    EXPECT_FALSE(IsGroundAt({10, -5}));
    game.session.Do("until screen Game");
    game.session.Do("tap restartButton");
    game.session.Do("until screen Start 5");

    EXPECT_TRUE(IsGroundAt({10, -5}));
    EXPECT_EQ(Results(game), Texts{"Reload"});
}

TEST(LevelFlow, ASolutionKeepsOffTheRestartButton)
{
    Breakout game(kShaft);
    game.session.Do("until screen Game");
    game.session.RunSeconds(2);
    // Just inside the button's lower edge, a tenth of the way down the screen.
    Vec2 point(1.5f, 0);
    // Searches for the world point by stepping until its projection reaches the wanted fraction of
    // the screen. Height comes first in fine steps, then x from the left, and the result is good
    // only while the camera stays where it is.
    while (OnScreen(point).y < 0.899f * Screen::Size().y)
        point.y += 0.005f;
    point.x = 0;
    while (OnScreen(point).x < 0.106f * Screen::Size().x)
        point.x += 0.05f;

    tools::LevelPlayer player(game.session);
    player.Start(0);
    // The first stroke begins on the button, so the player has to refuse it with an error. The
    // empty results afterwards show that the button was not pressed, as that would have reported a
    // "Reload".
    EXPECT_THROW(player.Play({{.seconds = 0.1f, .path = {point}}, {.wait = 2, .path = {{10, -3}}}}),
                 tools::CommandError);
    EXPECT_EQ(Results(game), Texts{});
}

/// A second prisoner waits in a pocket under the cell, and a key lies out of the way.
constexpr std::string_view kPocket = R"("depth": 18, "holes": [{"box": [3, -8, 9, -2.5]}],
    "objects": [{"kind": "prisoner", "at": [4.5, -8]}, {"kind": "key", "at": [15, -4]}])";

/// Gets the first of the two into the car and presses the finish button. Returns the other, held where he stood.
BaseCharacter& FinishWithAStraggler(Breakout& game)
{
    game.Open();
    // The pocket ends at x = 9, so x > 8 means that the first prisoner has reached its right wall,
    // where the stroke below will open the way out.
    game.Until("both at the wall", [&] { return game.MemberCount() == 2 && game.Member().Position().x > 8; });
    BaseCharacter& straggler = game.Member(1);
    straggler.ResetBodyParameters();
    straggler.SetIsDisabled(true);
    // Starts at the pocket's lower right corner and leads down from there, so the prisoner at the
    // wall can leave.
    game.session.Do("dig 0.5 9 -8 10 -13");
    game.session.Do("until button finishButton 15");
    game.session.Do("tap finishButton");
    // A non-fatal check, because GoogleTest allows ASSERT macros only in functions that return
    // void.
    EXPECT_TRUE(game.Level().IsWon());
    return straggler;
}

TEST(LevelFlow, TheFinishButtonIsOfferedInAnyTimeZone)
{
    // In POSIX notation the sign is reversed, so this means nine hours ahead of UTC. It is set
    // before the game is built, which makes the whole run take place in that zone.
    setenv("TZ", "JST-9", 1);
    tzset();
    Breakout game(kPocket);
    // The helper carries the check: it waits for the button, presses it and expects a win.
    FinishWithAStraggler(game);
}

TEST(LevelFlow, WhatAStragglerTakesAfterTheWinIsNotMissingFromTheNextLevel)
{
    Breakout game(kPocket);
    BaseCharacter& straggler = FinishWithAStraggler(game);
    // Waiting for the report puts the pickup below after the end of the level, which is the case
    // under test.
    game.session.Do("until event level_finish");
    straggler.SetIsDisabled(false);
    // The key is brought to the straggler, since he stands far from where it lay.
    SceneObject::FindFirst<GameplayKey>()->GetTransform().SetPosition(straggler.Position() + kUp);
    game.session.Do("until screen ResultCommon");
    EXPECT_EQ(GameStats().GameplayKeys(), 1);
    // The key is credited to the player, but its index must not be saved, or the next level would
    // start without a key of its own.
    EXPECT_FALSE(Preferences::HasKey("collected_keys"));
}

TEST(LevelFlow, TheFinishButtonWinsWithThoseInTheCarAndALaterDeathChangesNothing)
{
    Breakout game(kPocket);
    FinishWithAStraggler(game).Kill();
    game.session.Do("until screen ResultCommon");
    EXPECT_EQ(Results(game), Texts{"Complete"});
    // One of two prisoners got out, which is worth one star.
    EXPECT_EQ(Levels().LastLevelInfo().AchievedStarsCount(), 1);
}

TEST(LevelFlow, ALossThatWaitsForAnInterstitialDoesNotTurnIntoAWin)
{
    Breakout game(kPit, Breakout::Party::Four);
    AdvertisingAbTestData::Instance().isNeedShowInterstitialBeforeResult = true;
    game.session.RunSeconds(25);
    game.Open();
    // The pause is taken as the sign that the interstitial is up, while the result is still to
    // come.
    game.Until("the interstitial", [] { return Game().IsGamePaused(); });
    game.session.Do("until screen Fail");
    // Leaves time for a late second result; the list must still hold the one "Fail".
    game.session.RunSeconds(6);
    EXPECT_EQ(Results(game), Texts{"Fail"});
}

TEST(LevelFlow, ALevelThatIsPlayedAtOnceIgnoresTouchesUntilItIsInitialised)
{
    Breakout game(kShaft);
    // The cast to a reference throws if the service is some other implementation, so the test
    // cannot go on with a wrong object.
    auto& touches = dynamic_cast<TouchManager&>(*Services::GetService<ITouchManager>());
    Levels().ForceRestart();
    Levels().Skip();
    // No frame runs between the skip and this touch, so it arrives before the new level is
    // initialised. Holding it for half a second must dig nothing.
    touches.EmulateDragBegan(3, OnScreen({10, -5}));
    game.session.RunSeconds(0.5f);
    EXPECT_TRUE(IsGroundAt({10, -5}));

    // The same finger works as soon as it moves in the initialised level, without being lifted
    // first.
    touches.EmulateDrag(3, OnScreen({10, -3}));
    game.session.RunSeconds(0.1f);
    EXPECT_FALSE(IsGroundAt({10, -3}));
    EXPECT_EQ(game.Level().Name(), "Level_1");
    EXPECT_EQ(game.MemberCount(), 1u);
    // The forced restart leaves no "level_finish" behind; the skip alone is reported.
    EXPECT_EQ(Results(game), Texts{"Skip"});
}

TEST(LevelFlow, EachTestGroundCanTakeTheLevelsPlace)
{
    Breakout game(kShaft);
    for (const TestGroundType type : EnumValues<TestGroundType>()) {
        CustomDevContent::testGroundType = type;
        // Setting the field does not announce the change, so the event is raised by hand, and a
        // little time passes before the name is read.
        CustomDevContent::OnTestGroundChanged.Raise(type);
        game.session.RunSeconds(0.1f);
        // With None the Breakout level itself is expected back, under its name "level".
        EXPECT_EQ(game.Level().Name(), type == TestGroundType::None ? "level" : EnumName(type));
    }
}

TEST(LevelKinds, AShopLevelStopsAtItsBoothUntilTheScreenIsClosed)
{
    tools::Session session;
    session.Do("set consent none");
    session.Do("set level " + Files::AssetPath("levels/shop/000.json").string());
    session.Do("until screen Start");
    const Ref<BaseCharacter> prisoner = tools::CurrentLevel().CharactersGroup()->MainCharacter();
    EXPECT_FALSE(prisoner->IsMoveAllowed());

    // The first solve ends at the booth; the second one below carries on in the same level and
    // wins it.
    EXPECT_EQ(session.Do("solve")["outcome"], "shop");
    session.Do("until screen Shop");
    const float x = prisoner->Position().x;
    session.RunSeconds(1);
    // A second passes with the shop open, and the prisoner may drift by no more than 0.05 units.
    EXPECT_NEAR(prisoner->Position().x, x, 0.05f);
    EXPECT_NE(Game().Camera()->CurrentVirtualCamera(), prisoner->GetVirtualCamera());

    session.Do("tap closeButton");
    session.Do("until screen Game");
    EXPECT_EQ(Game().Camera()->CurrentVirtualCamera(), prisoner->GetVirtualCamera());
    EXPECT_EQ(Game().Shop()->CurrentShopType(), rewards::ProductsType::Cars);
    EXPECT_EQ(session.Do("solve")["outcome"], "won");
    EXPECT_EQ(session.Errors(), Texts{});
}

TEST(LevelKinds, AShopLevelThatIsPlayedAtOnceHoldsNobodyBack)
{
    tools::Session session;
    session.Do("set consent none");
    session.Do("set level " + Files::AssetPath("levels/shop/000.json").string());
    session.Do("until screen Start");
    Levels().ForceRestart();
    session.RunSeconds(0.2f);
    // The character is looked up after the restart, because the one from before belonged to the
    // level that was replaced. Without the forced restart he would still be held, as the test
    // above shows.
    EXPECT_TRUE(tools::CurrentLevel().CharactersGroup()->MainCharacter()->IsMoveAllowed());
}

TEST(LevelKinds, InABonusLevelEveryoneCarriesABagEvenThoseWhoJoin)
{
    Breakout game(
        R"("depth": 20, "holes": [{"box": [3, -8, 14, -2.5]}], "objects": [{"kind": "prisoner", "at": [8, -8]}])",
        Breakout::Party::Four);
    game.Open();
    // The party of four and the prisoner waiting in the hall make five, so the loop below also
    // covers the one who joined.
    game.Until("the fifth", [&] { return game.MemberCount() == 5; });
    for (const auto& member : game.Group().Characters())
        EXPECT_TRUE(member->SkinChanger()->IsBagVisible());
    EXPECT_EQ(game.TimesHeard("music_action_01"), 1);
    EXPECT_EQ(game.TimesHeard("music_gameplay_01"), 0);
}

TEST(Digging, TheHoleOpensAtOnceGrowsToATunnelsWidthAndLiftingAnyFingerStopsIt)
{
    Breakout game(R"("depth": 24)");
    Touch(game, "down", {10, -5});
    // No time has run since the touch, so the first hole already reaches 0.7 units from the
    // finger, but not yet 1.5.
    EXPECT_FALSE(IsGroundAt({10.7f, -5}));
    EXPECT_TRUE(IsGroundAt({11.5f, -5}));
    game.session.RunSeconds(0.3f);
    // Fully grown, the hole has a radius between 1.5 and 1.7 units.
    EXPECT_FALSE(IsGroundAt({11.5f, -5}));
    EXPECT_TRUE(IsGroundAt({11.7f, -5}));
    EXPECT_EQ(game.TimesHeard("Diging_loop"), 1);

    // A second finger comes and goes while the first stays down; its lifting ends the stroke of
    // both.
    Touch(game, "down", {10, 4}, 1);
    Touch(game, "up", {10, 4}, 1);
    game.session.RunSeconds(0.2f);
    EXPECT_EQ(game.TimesHeard("Diging_loop"), 1) << "the finger that stays digs no more until it moves";
    Touch(game, "move", {10, -9});
    EXPECT_FALSE(IsGroundAt({10, -9}));
    // The loop is heard a second time because the move began a new stroke.
    EXPECT_EQ(game.TimesHeard("Diging_loop"), 2);
}

TEST(Digging, AFingerOnASeamDigsBothRegions)
{
    Breakout game(R"("depth": 24, "ground": [[0, 0, 9.5, -18], [8.5, 0, 18, -18]])");
    // The regions overlap from x = 8.5 to 9.5 and the stroke runs down the middle. The points
    // checked lie 1.4 units to either side, each inside one region alone, so digging just one of
    // them would fail a check.
    game.session.Do("dig 0.3 9 -5");
    EXPECT_FALSE(IsGroundAt({7.6f, -5}));
    EXPECT_FALSE(IsGroundAt({10.4f, -5}));
}

TEST(Digging, TheMeshesAreRewrittenInPlace)
{
    Breakout game(R"("depth": 24)");
    const auto meshes = [] {
        std::vector<MeshPtr> all;
        for (const RegionGenerator* region : SceneObject::FindAll<RegionGenerator>())
            for (const MeshRenderer* renderer : region->GetObject().GetAllInChildren<MeshRenderer>())
                all.push_back(renderer->SharedMesh());
        return all;
    };
    const std::vector<MeshPtr> before = meshes();
    game.session.Do("dig 0.3 10 -5");
    EXPECT_FALSE(IsGroundAt({10, -5}));
    // Guards against an empty comparison: two empty lists would be equal as well.
    EXPECT_GE(before.size(), 2u);
    EXPECT_EQ(meshes(), before);
}

TEST(LevelCamera, OpensCloseWidensWhenTheFloorGivesWayAndComesNearerForAFight)
{
    Breakout game(
        R"("depth": 40, "holes": [{"box": [3, -14, 14, -2.5]}], "objects": [{"kind": "policeman", "at": [12, -14]}])");
    // Screen width divided by the pixels that one world unit takes up. With 1080 pixels and 60 to
    // a unit, 18 units fit across.
    const auto unitsAcross = [] { return Screen::Width() / (OnScreen({1, 0}).x - OnScreen({0, 0}).x); };
    // Close enough to feel near, and not so close that widening moves much of the ground under a finger.
    EXPECT_LT(unitsAcross(), 18);

    game.Open();
    game.Until("the fight", [&] { return game.Level().HasActiveFights(); });
    // Measured as the fight begins, this is still the wide view reached during the fall; the
    // camera closes in over the following second.
    EXPECT_NEAR(unitsAcross(), 19, 0.1f);
    EXPECT_TRUE(game.Group().IsMainCharacterFixed());
    game.session.RunSeconds(1);
    EXPECT_LT(unitsAcross(), 14);

    game.Until("the end of the fight", [&] { return !game.Level().HasActiveFights(); });
    game.session.RunSeconds(1);
    EXPECT_NEAR(unitsAcross(), 19, 0.1f);
    // Screen y grows upwards from the lower edge, so a positive value means that the point has not
    // dropped out of view.
    EXPECT_GT(OnScreen({9, -34}).y, 0) << "twenty units below the prisoner are in view";
}

} // namespace
