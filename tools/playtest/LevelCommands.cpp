/*
 * Registers the commands that choose a level, draw strokes in it and play it to its end. "dig"
 * hands its stroke to a LevelPlayer, while "swipe" sends pixels straight to Input frame by frame
 * and measures how far the ground slid under the finger. "solve" keeps one Solver for the life of
 * the command, so a second call in the same level continues with the same player.
 */
#include "game/level/LevelBase.h"
#include "platform/input/Input.h"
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
    explicit Solver(Session& session) : session_(session) {}

    void Solve(LevelPlayer::Aim aim, JsonValue& answer)
    {
        session_.RunUntil([] { return FindLevel() != nullptr; }, 60, "a level");
        const content::Solution solution = SourceOf(CurrentLevel()).File().solution;
        // The exchange stands first so that `level_` is updated on every call. A different level,
        // or the first call, gets a new player; the same level keeps its player and so its
        // progress.
        if (std::exchange(level_, &CurrentLevel()) != &CurrentLevel() || !player_) {
            player_.emplace(session_, aim);
            player_->Start(solution.beat);
        }

        LevelPlayer& player = *player_;
        // The player's list of drifts grows from call to call. If it held 3 before Play and 5
        // after, only the last 2 belong to this answer.
        const size_t drawn = player.Drifts().size();
        const LevelPlayer::Outcome outcome = player.Play(solution.strokes);
        if (aim == LevelPlayer::Aim::Glass)
            answer["drifts"] =
                std::vector(player.Drifts().begin() + static_cast<std::ptrdiff_t>(drawn), player.Drifts().end());
        switch (outcome) {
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
    std::optional<LevelPlayer> player_;
    Ref<game::level::LevelBase> level_;
};

} // namespace

/// Choosing a level, digging in it and solving it.
void AddLevelCommands(Session& session)
{
    session.AddCommand("set level", [](Arguments& arguments, JsonValue&) { PlaceLevel(arguments.Rest()); });
    session.AddCommand("dig", [&](Arguments& arguments, JsonValue&) {
        // Members in braces are initialised from left to right, so the seconds are read before the
        // first point. "dig 0.4 2 5 1.5 3" gives 0.4 s and two points; at least one point is
        // required.
        content::Stroke stroke{.seconds = arguments.Number(), .path = {arguments.Point()}};
        while (!arguments.IsEmpty())
            stroke.path.push_back(arguments.Point());
        LevelPlayer(session).Dig(stroke);
    });
    session.AddCommand("swipe", [&](Arguments& arguments, JsonValue& answer) {
        // A stroke is a path like any other; only here its points are pixels.
        content::Stroke stroke{.seconds = arguments.Number(), .path = {arguments.Point()}};
        while (!arguments.IsEmpty())
            stroke.path.push_back(arguments.Point());
        // In a level, the ground under each point of the way as the finger comes down, to tell how far it moved.
        std::vector<Vec2> planned;
        // Remembered from the start, so the answer still has its "drift" if the level goes away
        // during the stroke.
        const bool isInLevel = FindLevel() != nullptr;
        const auto pointAt = [&](float time) { return stroke.PointAt(InverseLerp(0, stroke.seconds, time)); };
        // The extra half step keeps rounding in the summed time from dropping the last sample. For
        // 0.1 s there are 7 points, at 0 to 6 steps; the press and the 6 moves below use the same
        // times, so `frame` matches up.
        for (float time = 0; isInLevel && time < stroke.seconds + Time::kFixedStep / 2; time += Time::kFixedStep)
            planned.push_back(ToWorld(pointAt(time)));
        float drift = 0;
        size_t frame = 0;
        // Compares the ground now under the finger with the ground planned for this frame; if the
        // camera has moved by 0.3 meanwhile, the drift is at least 0.3. It has to run before the
        // frame that handles the touch.
        const auto measure = [&](Vec2 screenPoint) {
            if (isInLevel && FindLevel() && frame < planned.size())
                drift = std::max(drift, glm::distance(ToWorld(screenPoint), planned[frame]));
            ++frame;
        };
        measure(stroke.path.front());
        Input::PressFinger(0, stroke.path.front());
        session.RunFrame();
        for (float time = Time::kFixedStep; time < stroke.seconds + Time::kFixedStep / 2; time += Time::kFixedStep) {
            measure(pointAt(time));
            Input::MoveFinger(0, pointAt(time));
            session.RunFrame();
        }
        Input::LiftFinger(0, stroke.path.back());
        session.RunFrame();
        if (isInLevel)
            answer["drift"] = drift;
    });
    // The solver is shared, so copies of the stored function continue with the same progress.
    session.AddCommand("solve", [solver = std::make_shared<Solver>(session)](Arguments& arguments, JsonValue& answer) {
        // With an argument, Choice accepts "glass" and throws for any other word.
        const bool onGlass = !arguments.IsEmpty() && arguments.Choice({"glass"}) == 0;
        solver->Solve(onGlass ? LevelPlayer::Aim::Glass : LevelPlayer::Aim::World, answer);
    });
    session.AddCommand("win", [&](Arguments& arguments, JsonValue&) {
        for (int levels = RoundToInt(arguments.NumberOr(1)); levels > 0; --levels) {
            // The first "next" leaves whatever is showing, and the one after the win brings the
            // game back to the start screen. A count of 0 or less does nothing.
            session.Do("next");
            PlayToWin(session);
            session.Do("next");
        }
    });
}

} // namespace tools
