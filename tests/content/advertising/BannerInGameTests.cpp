/*
 * Checks when the placeholder banner shows, by playing one game process, winning in it, and then
 * starting a second that builds on the progress of the first.
 */
#include "tests/support/PlaytestProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(BannerInGame, ComesWithTheThirdLevelAndKeepsOffTheStartScreen)
{
    const auto showsBanner = [](tests::PlaytestProcess& game) {
        // The reply is read rather than required to succeed, since an absent banner is an expected
        // answer here.
        return game.Run("expect text Placeholder banner")["ok"];
    };
    const auto startPlaying = [](tests::PlaytestProcess& game) {
        for (const char* command : {"touch down 100 300", "touch up 100 300", "wait 2"})
            game.Do(command);
    };
    {
        tests::PlaytestProcess game;
        game.Do("next");
        startPlaying(game);
        EXPECT_EQ(showsBanner(game), false);
        game.Do("win 2");
    }
    // No level change asks for it now: the wish is the one from its load at start-up.
    tests::PlaytestProcess restarted;
    restarted.Do("next");
    restarted.Do("wait 1");
    EXPECT_EQ(showsBanner(restarted), false);
    startPlaying(restarted);
    EXPECT_EQ(showsBanner(restarted), true);
    restarted.Do("expect no-errors");
}

} // namespace
