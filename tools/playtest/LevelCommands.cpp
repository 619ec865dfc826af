#include "game/level/LevelBase.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/level/LevelPlayer.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <nlohmann/json.hpp>

using namespace platform;

namespace tools {
namespace {

/// Remembers how far it got in a level, so that it can go on after a shop.
class Solver {
public:
    explicit Solver(Session& session) : session_(session), player_(session) {}

    void Solve(JsonValue& answer)
    {
        session_.RunUntil([] { return FindLevel() != nullptr; }, 60, "a level");
        const content::Solution solution = SourceOf(CurrentLevel()).File().solution;
        if (std::exchange(level_, &CurrentLevel()) != &CurrentLevel())
            player_.Start(solution.beat);

        switch (player_.Play(solution.strokes)) {
        case LevelPlayer::Outcome::Won:
            answer["outcome"] = "won";
            break;
        case LevelPlayer::Outcome::Lost:
            answer["outcome"] = "lost";
            break;
        case LevelPlayer::Outcome::ShopOpened:
            answer["outcome"] = "shop";
            break;
        case LevelPlayer::Outcome::Stuck:
            throw CommandError("the solution has run out and the level is not over");
        }
    }

private:
    Session& session_;
    LevelPlayer player_;
    Ref<game::level::LevelBase> level_;
};

} // namespace

/// Choosing a level, digging in it and solving it.
void AddLevelCommands(Session& session)
{
    session.AddCommand("set level", [](Arguments& arguments, JsonValue&) { PlaceLevel(arguments.Rest()); });
    session.AddCommand("dig", [&](Arguments& arguments, JsonValue&) {
        content::Stroke stroke{.seconds = arguments.Number(), .path = {arguments.Point()}};
        while (!arguments.IsEmpty())
            stroke.path.push_back(arguments.Point());
        LevelPlayer(session).Dig(stroke);
    });
    session.AddCommand("solve", [solver = std::make_shared<Solver>(session)](Arguments&, JsonValue& answer) {
        solver->Solve(answer);
    });
    session.AddCommand("win", [&](Arguments& arguments, JsonValue&) {
        for (int levels = RoundToInt(arguments.NumberOr(1)); levels > 0; --levels) {
            session.Do("next");
            PlayToWin(session);
            session.Do("next");
        }
    });
}

} // namespace tools
