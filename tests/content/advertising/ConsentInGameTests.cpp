/*
 * Launches the game twice: the first makes no ad request until consent is accepted, and the second
 * gets its rewarded answer without a tap.
 */
#include "tests/support/PlaytestProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(ConsentInGame, HoldsTheFirstLaunchAndIsNotAskedAgain)
{
    {
        tests::PlaytestProcess game;
        EXPECT_FALSE(game.Run("until event max_rewarded_request 10")["ok"].get<bool>());
        EXPECT_TRUE(game.Do("events")["events"].empty());
        game.Do("tap acceptButton");
        game.Do("until event max_rewarded_answer 5");
    }
    tests::PlaytestProcess restarted;
    restarted.Do("until event max_rewarded_answer 5");
}

} // namespace
