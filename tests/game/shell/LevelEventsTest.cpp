/*
 * Plays a short cycle of levels and compares the level_start and level_finish events with complete
 * lists of their parameters, order included. The expected lists come from Started and Finished,
 * the real ones from Next, which runs the session until an event of that name arrives. Events are
 * therefore taken in the order in which they are sent, and a step that skips one shifts the checks
 * after it.
 */
#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/storage/Preferences.h"
#include "tests/support/StartedGame.h"
#include "tools/playtest/level/LevelPlayer.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <nlohmann/json.hpp>

using namespace game;
using namespace game::level;

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

/// Every parameter of an event, in the order it was sent.
Rows ParametersOf(const JsonValue& event)
{
    // Pairs in a vector rather than a map, so a changed order fails the comparison too. Reading a
    // value that was not sent as a string throws.
    Rows rows;
    for (const auto& [name, value] : event["parameters"].items())
        rows.emplace_back(name, value.get<std::string>());
    return rows;
}

Rows Started(int number, const std::string& id, int count, const std::string& type)
{
    return {{"level_number", std::to_string(number)},
            {"session_id", ""},
            {"level_id", id},
            {"level_count", std::to_string(count)},
            {"level_loop", "0"},
            {"level_random", "0"},
            {"level_type", type},
            {"game_mode", "classic"}};
}

// Unlike a start, a finish carries no session_id, but adds the time in whole seconds, the result
// and continue.
Rows Finished(int number, const std::string& id, int seconds, int count, const std::string& type,
              const std::string& result)
{
    return {{"level_number", std::to_string(number)},
            {"level_id", id},
            {"time", std::to_string(seconds)},
            {"level_count", std::to_string(count)},
            {"level_loop", "0"},
            {"level_random", "0"},
            {"level_type", type},
            {"game_mode", "classic"},
            {"result", result},
            {"continue", "0"}};
}

class LevelEvents : public tests::StartedGame {
protected:
    /// The parameters of the next event of that name.
    Rows Next(const std::string& name) { return ParametersOf(session.Do("until event " + name)["event"]); }
    static std::string LevelName() { return Game().Level()->CurrentLevel()->Name(); }
};

TEST_F(LevelEvents, CarryEveryParameterInOrderForEachKindOfLevelAndEnding)
{
    // Has to be saved before Start for the game to use it. The cycle runs 1 for common, 2 for
    // bonus, 3 for shop and then common again.
    Preferences::SetString("level_categories", "[1,2,3,1]");
    Start();
    tools::LevelPlayer player(session);
    LevelManager& levels = *Game().Level();

    // A common level, restarted after two and a half seconds and played again.
    player.Start(0);
    const std::string common = LevelName();
    EXPECT_EQ(Next("level_start"), Started(1, common, 1, "Common"));
    // Two and a half seconds are reported as 2. The replay keeps level number 1 and the same
    // level, while level_count rises to 2.
    session.RunSeconds(2.5f);
    session.Do("tap restartButton");
    EXPECT_EQ(Next("level_finish"), Finished(1, common, 2, 1, "Common", "Reload"));
    session.Do("until screen Start");
    player.Start(0);
    EXPECT_EQ(Next("level_start"), Started(1, LevelName(), 2, "Common"));

    // Skipped, each level leads to the next of the cycle, which starts at once.
    levels.Skip();
    EXPECT_EQ(Next("level_finish"), Finished(1, common, 0, 2, "Common", "Skip"));
    // By now the next level is the current one, so its name can be read before its start event is
    // checked.
    const std::string bonus = LevelName();
    EXPECT_EQ(Next("level_start"), Started(2, bonus, 3, "Bonus"));
    levels.Skip();
    EXPECT_EQ(Next("level_finish"), Finished(2, bonus, 0, 3, "Bonus", "Skip"));
    const std::string shop = LevelName();
    EXPECT_EQ(Next("level_start"), Started(3, shop, 4, "Shop"));
    levels.Skip();
    EXPECT_EQ(Next("level_finish"), Finished(3, shop, 0, 4, "Shop", "Skip"));

    // The next common level is lost when no prisoner is left.
    const std::string next = LevelName();
    EXPECT_EQ(Next("level_start"), Started(4, next, 5, "Common"));
    session.RunSeconds(1.2f);
    // A copy of the list, so the loop does not depend on what Kill does to the group's own.
    const auto prisoners = tools::CurrentLevel().CharactersGroup()->Characters();
    for (const Ref<BaseCharacter>& prisoner : prisoners)
        prisoner->Kill();
    EXPECT_EQ(Next("level_finish"), Finished(4, next, 1, 5, "Common", "Fail"));
    EXPECT_EQ(session.Errors(), std::vector<std::string>());
}

} // namespace
