#pragma once

#include "content/level/LevelFile.h"
#include "platform/core/Event.h"

namespace game::level {
class LevelBase;
}

namespace tools {

class Session;

/// Where the ground's face lies under a screen point now.
platform::Vec2 ToWorld(platform::Vec2 screenPoint);

/// Plays the current level with one finger, through the real input. It aims at world points and touches only what a
/// player could see. Whatever it cannot do is a `CommandError`.
class LevelPlayer : public platform::Trackable {
public:
    enum class Outcome { Won, Lost, ShopOpened, Stuck };

    /// How a stroke's world points become touches.
    enum class Aim {
        /// Each frame the finger goes to where its world point is now, as if it rode on the ground.
        World,
        /// The points are turned into screen points as the finger comes down, and the finger then moves over the glass
        /// as a player's would, whatever the camera does. Where a point was off screen then, the finger lifts, waits
        /// for the view to show it and come to rest, as a player waits to see where to draw, and comes down again from
        /// there.
        Glass,
    };

    /// With the stroke's index, and true as the finger comes down or false as it lifts.
    platform::Event<int, bool> OnStroke;

    explicit LevelPlayer(Session& session, Aim aim = Aim::World) : session_(session), aim_(aim) {}

    /// For each stroke drawn on the glass so far, the farthest that the ground moved under the held finger: the
    /// distance between the point aimed at and the point under the finger.
    const std::vector<float>& Drifts() const { return drifts_; }

    /// One stroke, all of which must be on screen when the finger gets there.
    void Dig(const content::Stroke& stroke);

    /// Waits for the level to settle and for its beat, and `delay` more; then starts play with a tap on the cell.
    void Start(float beat, float delay = 0);
    /// Draws the strokes, waiting wherever the camera has yet to show the way, and then watches to the end. After a
    /// shop it goes on where it left off.
    Outcome Play(const std::vector<content::Stroke>& strokes);

    /// Game seconds since the tap that started play.
    float PlayTime() const;

private:
    std::optional<Outcome> OutcomeNow() const;
    /// False when the level ended or a shop opened first.
    bool WaitUntil(const std::function<bool()>& condition, std::string_view what);
    bool WaitForTurn(const content::Stroke& stroke);
    bool Draw(const content::Stroke& stroke, bool waitsForCamera);
    /// After the finger lifted for the camera: until the view shows `point` where a finger can reach it.
    void WaitForView(platform::Vec2 point, const std::string& where);
    Outcome Watch();
    size_t FrameOfStroke() const;
    /// The screen points of the rest of the stroke, one a frame, as the camera shows them now.
    void PlanOnGlass(const content::Stroke& stroke);
    void Touch(platform::Vec2 worldPoint);
    void TouchGlass(platform::Vec2 screenPoint);
    void Lift();

    Session& session_;
    Aim aim_;
    /// By frame of the stroke; none where the point was out of reach when the finger came down.
    std::vector<std::optional<platform::Vec2>> glassPath_;
    std::vector<float> drifts_;
    platform::Ref<game::level::LevelBase> level_;
    std::optional<platform::Vec2> finger_;
    float startTime_ = 0;
    size_t nextStroke_ = 0;
    /// Seconds into the stroke that is being drawn.
    float strokeTime_ = 0;
};

} // namespace tools
