#pragma once

#include "content/level/LevelFile.h"
#include "platform/core/Event.h"

namespace game::level {
class LevelBase;
}

namespace tools {

class Session;

/// Plays the current level with one finger, through the real input. It aims at world points and touches only what a
/// player could see. Whatever it cannot do is a `CommandError`.
class LevelPlayer : public platform::Trackable {
public:
    enum class Outcome { Won, Lost, ShopOpened, Stuck };

    /// With the stroke's index, and true as the finger comes down or false as it lifts.
    platform::Event<int, bool> OnStroke;

    explicit LevelPlayer(Session& session) : session_(session) {}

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
    Outcome Watch();
    void Touch(platform::Vec2 worldPoint);
    void Lift();

    Session& session_;
    platform::Ref<game::level::LevelBase> level_;
    std::optional<platform::Vec2> finger_;
    float startTime_ = 0;
    size_t nextStroke_ = 0;
    /// Seconds into the stroke that is being drawn.
    float strokeTime_ = 0;
};

} // namespace tools
