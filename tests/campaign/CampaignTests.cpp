/*
 * Wins level after level in a fresh session, collecting distinct level names until the whole order
 * has been seen, then wins twenty more and expects no errors.
 */
#include "tools/playtest/Session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

constexpr size_t kLevelsInTheOrder = 123 + 10 + 1;

TEST(Campaign, AFreshInstallPlaysThroughTheWholeOrderAndOnIntoRepeats)
{
    tools::Session session;
    session.Do("next");
    std::set<std::string> seen;
    const auto win = [&] {
        seen.insert(session.Do("state")["level"].get<std::string>());
        session.Do("win");
    };
    // The cap of 200 wins ends the loop if some level never comes up.
    for (int played = 0; seen.size() < kLevelsInTheOrder && played < 200; ++played)
        win();
    EXPECT_EQ(seen.size(), kLevelsInTheOrder);

    for (int repeats = 0; repeats < 20; ++repeats)
        win();
    session.Do("expect no-errors");
}

} // namespace
