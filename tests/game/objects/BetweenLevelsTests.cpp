/*
 * Covers events that come at an awkward moment: explosives firing between two levels, and a second
 * kill in the same step. Both tests load a hall through HallTest, whose TearDown also fails them
 * on any error the session has recorded.
 */
#include "game/level/LevelManager.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/level/objects/explosives/Bomb.h"
#include "game/level/objects/explosives/Drill.h"
#include "game/shell/managers/IGameManager.h"
#include "tests/game/objects/Hall.h"

namespace game::level {
namespace {

TEST_F(HallTest, ABombOrADrillNoseThatFiresWhileNoLevelExistsIsHarmless)
{
    Load(R"({"kind": "bomb", "at": [12, -12]}, {"kind": "drill", "at": [20, -10], "distance": 4})");
    Bomb& bomb = *All<Bomb>().at(0);
    DrillEnd& nose = *All<DrillEnd>().at(0);
    // Taken out of the level, they outlive it.
    bomb.GetTransform().SetParent(nullptr);
    nose.GetTransform().SetParent(nullptr);
    bomb.BombActivate();
    nose.Activate();

    Game().Level()->Restart();
    // Stops in the gap after the old level has gone and before the new one exists.
    Until([] { return Game().Level()->CurrentLevel() == nullptr; });
    // Both are fired by hand with no frame in between, so the gap cannot close before they are
    // done.
    bomb.BombDetonate();
    nose.CustomFixedUpdate(1);
    EXPECT_EQ(Game().Level()->CurrentLevel(), nullptr);
    Until([] { return Game().Level()->CurrentLevel() != nullptr; });
}

TEST_F(HallTest, APrisonerKilledTwiceInOneStepDiesOnce)
{
    // No extra objects are needed, as the level brings its own prisoner.
    Load("");
    BaseCharacter& prisoner = *All<BaseCharacter>().at(0);
    int deaths = 0;
    int groupDeaths = 0;
    prisoner.OnCharacterKilled.Subscribe(&session, [&](auto&) { ++deaths; });
    BaseCharactersGroup::OnCharacterKilled.Subscribe(&session, [&](auto&) { ++groupDeaths; });
    prisoner.Kill();
    prisoner.Kill(0, true);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(groupDeaths, 1);
    // The reference turns false once the body is destroyed, which a plain pointer could not show.
    const Ref<BaseCharacter> body = &prisoner;
    Until([&] { return !body; });
}

} // namespace
} // namespace game::level
