/*
 * Builds a one-room level around a bunk and digs rock away near it, to see when it drops, when it
 * breaks and when it stays up. Undermine carries the steps the two drop tests share, so these
 * differ in how deep the stone lies. Bedroom and Undermine must be given the same floor, as one
 * shapes the rock and the other digs down towards it.
 */
#include "game/level/objects/props/RestingProp.h"
#include "tests/game/level/characters/Breakout.h"

namespace {

using namespace tests;

/// A sleeper in his room, with the cell's prisoner a tunnel away from him.
std::string Bedroom(float floor)
{
    // Doubled braces come out of fmt as single ones; the lone {} takes the floor, as the last
    // number of the box.
    return fmt::format(R"("depth": 25, "rock": [{{"box": [6, -15, 16, {}]}}],
                          "objects": [{{"kind": "prisoner", "at": [10, -8]}}])",
                       floor);
}

RestingProp& BunkOf(const Breakout& game)
{
    return *game.Level().GetObject().GetInChildren<RestingProp>(Search::IncludeInactive);
}

/// Digs out the floor under the sleeping prisoner, down to stone at `floor`, then fetches him; returns the bunk once
/// it has come down.
RestingProp& Undermine(Breakout& game, float floor)
{
    RestingProp& bunk = BunkOf(game);
    const auto height = [&] { return bunk.GetTransform().Position().y; };
    EXPECT_NEAR(height(), -8, 0.01f);

    // The last number is -7 for a floor at -9 and -12 for one at -14.
    game.session.Do(fmt::format("dig 0.4 10 -9 10 {}", floor + 2));
    game.session.RunSeconds(1);
    EXPECT_NEAR(height(), -8, 0.01f) << "fixed to the wall under a sleeper";

    game.session.Do("dig 1 5 -1 5 -6.5 8.5 -6.6");
    // Height is tested along with IsFalling, since a bunk that has yet to move is not falling
    // either. The mark of -8.5 lies between the start at -8 and the nearer floor at -9.
    game.Until(
        "the bunk to come down", [&] { return height() < -8.5f && !bunk.IsFalling(); }, 8);
    return bunk;
}

TEST(Furniture, ABunkFallsOnceItsSleeperHasGotUpAndRestsAfterAShortDrop)
{
    Breakout game(Bedroom(-9));
    RestingProp& bunk = Undermine(game, -9);
    EXPECT_FALSE(bunk.IsBroken());
    EXPECT_TRUE(bunk.IsHeld());
    EXPECT_NEAR(bunk.GetTransform().Position().y, -9, 0.2f) << "on the stone, not in it";
}

TEST(Furniture, ABunkBreaksAfterALongDrop)
{
    Breakout game(Bedroom(-14));
    RestingProp& bunk = Undermine(game, -14);
    EXPECT_TRUE(bunk.IsBroken());
    EXPECT_FALSE(bunk.GetObject().IsActiveInHierarchy());
    EXPECT_EQ(game.TimesHeard("destroy_box_M_1"), 1);
}

TEST(Furniture, ABunkStaysOnTheFloorThatIsLeftUnderItsMiddle)
{
    Breakout game(Bedroom(-14));
    RestingProp& bunk = BunkOf(game);
    game.session.Do("dig 1 5 -1 5 -6.5 8.5 -6.6");
    // This cut runs from x 12 to 13.6, to one side of the x of 10 at which Undermine digs.
    game.session.Do("dig 0.3 12 -9.6 13.6 -9.6");
    game.session.RunSeconds(2);
    EXPECT_NEAR(bunk.GetTransform().Position().y, -8, 0.01f);
    EXPECT_TRUE(bunk.IsHeld());
}

} // namespace
