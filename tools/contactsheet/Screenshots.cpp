/*
 * Plays the game to a chosen point and takes one full screenshot there. Reach wins its way to a
 * level, and Moment then counts frames of the solution, while ResultScreenshot waits for the
 * result screen.
 */
#include "game/level/LevelBase.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <nlohmann/json.hpp>

using namespace platform;

namespace tools {
namespace {

/// Wins every level up to the start screen of the one with that id, with no banner in the way.
void Reach(Session& session, std::string_view levelId)
{
    constexpr int kLongestWay = 150;
    session.Do("set ads no-fill");
    session.Do("next");
    // The level is checked before each win, and the limit turns an id that never comes up into an
    // error instead of an endless loop.
    for (int wins = 0; session.Do("state")["level"] != levelId; ++wins) {
        if (wins == kLongestWay)
            throw std::runtime_error(fmt::format("the campaign has no {}", levelId));
        session.Do("win");
    }
}

/// That many seconds into the level's solution.
Image Moment(std::string_view levelId, float seconds)
{
    Session session;
    Reach(session, levelId);
    Image image;
    int framesLeft = RoundToInt(seconds / Time::kFixedStep);
    session.OnFrame.Subscribe(&session, [&] {
        // The countdown comes last in the condition, so only frames in which the level is being
        // played count. It equals zero just once.
        if (const auto* level = FindLevel(); level && level->IsPlayed() && --framesLeft == 0)
            image = Graphics::TakeScreenshot().image;
    });
    session.Do("solve");
    // The handler refers to the image and the counter, which are destroyed before the session.
    session.OnFrame.Clear();
    if (framesLeft > 0)
        throw std::runtime_error(fmt::format("{} is over before {} s", levelId, seconds));
    return image;
}

} // namespace

Image DiggingScreenshot()
{
    return Moment("Level_2", 1.1f);
}

Image PuzzleScreenshot()
{
    return Moment("Level_110", 4.3f);
}

Image ResultScreenshot()
{
    Session session;
    Reach(session, "Level_0");
    for (const char* command : {"solve", "until screen ResultCommon", "wait 1.15"})
        session.Do(command);
    return Graphics::TakeScreenshot().image;
}

} // namespace tools
