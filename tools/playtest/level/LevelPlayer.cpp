#include "tools/playtest/level/LevelPlayer.h"

#include "game/level/LevelBase.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/level/LevelUnderPlay.h"

using namespace game;

namespace tools {
namespace {

/// The age at which a level has settled: its screen is up and its prisoners stand at the wall.
constexpr float kSettledAge = 1.5f;
constexpr float kPatience = 12;
/// Longer than any fuse.
constexpr float kStillSeconds = 4;
constexpr float kLongestWatch = 30;
constexpr float kNearby = 1.5f;
/// A view that moves less than this a frame stands still to the eye...
constexpr float kStillPixels = 0.5f;
/// ...and a player who waits for it to show the way on draws on once it has stood so for this long...
constexpr float kSteadyView = 0.25f;
/// ...or once it has shown the way for this long, still or not.
constexpr float kLongestViewWait = 3;

Vec2 ToScreen(Vec2 worldPoint)
{
    return Game().Camera()->MainCamera()->WorldToScreenPoint({worldPoint, 0});
}

bool IsReachableOnGlass(Vec2 screenPoint)
{
    return Rect::FromMinMax({0, 0.07f}, {1, 0.89f}).Contains(screenPoint / Screen::Size());
}

/// On screen, and clear of the banner along the bottom and the buttons along the top, which take touches a little
/// beyond their edge.
bool IsReachable(Vec2 worldPoint)
{
    return IsReachableOnGlass(ToScreen(worldPoint));
}

std::vector<Vec2> GroupPositions(const level::LevelBase& level)
{
    std::vector<Vec2> positions;
    for (const auto& character : level.CharactersGroup()->Characters())
        positions.emplace_back(character->Position());
    return positions;
}

bool IsAnyoneNear(const level::LevelBase& level, Vec2 point)
{
    const auto isNear = [&](Vec2 feet) {
        return glm::distance(glm::clamp(point, feet, feet + Vec2(0, 2)), point) < kNearby;
    };
    return std::ranges::any_of(GroupPositions(level), isNear);
}

} // namespace

Vec2 ToWorld(Vec2 screenPoint)
{
    const Ray ray = Game().Camera()->MainCamera()->ScreenPointToRay(screenPoint);
    return ray.PointAt(-ray.origin.z / ray.direction.z);
}

void LevelPlayer::Dig(const content::Stroke& stroke)
{
    level_ = &CurrentLevel();
    strokeTime_ = 0;
    Draw(stroke, false);
}

void LevelPlayer::Start(float beat, float delay)
{
    session_.RunUntil([] { return FindLevel() != nullptr; }, 60, "a level");
    level_ = &CurrentLevel();
    nextStroke_ = 0;
    strokeTime_ = 0;

    const content::LevelSource& source = SourceOf(*level_);
    if (!level_->IsPlayed()) {
        const float early = kSettledAge - source.Age();
        session_.RunSeconds((early < 0 && beat > 0 ? Repeat(early, beat) : std::max(early, 0.0f)) + delay);
        Touch({source.File().cellX - 1, 3});
        session_.RunFrame();
        Lift();
    }
    if (!level_->IsPlayed())
        throw CommandError("a tap on the cell did not start the level");
    startTime_ = Time::GameTime();
}

float LevelPlayer::PlayTime() const
{
    return Time::GameTime() - startTime_;
}

LevelPlayer::Outcome LevelPlayer::Play(const std::vector<content::Stroke>& strokes)
{
    if (IsShopOpen())
        throw CommandError("the shop is still open");

    for (; nextStroke_ < strokes.size(); ++nextStroke_, strokeTime_ = 0) {
        const content::Stroke& stroke = strokes[nextStroke_];
        if (!WaitForTurn(stroke))
            break;
        OnStroke.Raise(static_cast<int>(nextStroke_), true);
        if (!Draw(stroke, true))
            break;
        OnStroke.Raise(static_cast<int>(nextStroke_), false);
    }
    return Watch();
}

std::optional<LevelPlayer::Outcome> LevelPlayer::OutcomeNow() const
{
    if (!level_)
        throw CommandError("the level was restarted or left while it was being played");
    if (level_->IsCompleted())
        return level_->IsWon() ? Outcome::Won : Outcome::Lost;
    return IsShopOpen() ? std::optional(Outcome::ShopOpened) : std::nullopt;
}

bool LevelPlayer::WaitUntil(const std::function<bool()>& condition, std::string_view what)
{
    try {
        session_.RunUntil([&] { return OutcomeNow() || condition(); }, kPatience, what);
    } catch (const CommandError& error) {
        Lift();
        throw CommandError(fmt::format("stroke {}: {}", nextStroke_ + 1, error.what()));
    }
    return !OutcomeNow();
}

bool LevelPlayer::WaitForTurn(const content::Stroke& stroke)
{
    if (strokeTime_ > 0)
        return true;
    if (const auto point = stroke.after)
        if (!WaitUntil([&] { return IsAnyoneNear(*level_, *point); },
                       fmt::format("a prisoner to come by ({:g}, {:g})", point->x, point->y)))
            return false;

    const float due = std::max(PlayTime() + stroke.wait, stroke.at) - Time::kFixedStep / 2;
    while (PlayTime() < due && !OutcomeNow())
        session_.RunFrame();
    return !OutcomeNow();
}

bool LevelPlayer::Draw(const content::Stroke& stroke, bool waitsForCamera)
{
    float drift = 0;
    const auto finish = [&](bool isDrawn) {
        Lift();
        if (aim_ == Aim::Glass)
            drifts_.push_back(drift);
        return isDrawn;
    };
    for (; strokeTime_ < stroke.seconds + Time::kFixedStep; strokeTime_ += Time::kFixedStep) {
        const Vec2 point = stroke.PointAt(InverseLerp(0, stroke.seconds, strokeTime_));
        const auto where = [&] { return PointText(point); };
        if (!waitsForCamera && !Rect::FromMinMax({0, 0}, Screen::Size()).Contains(ToScreen(point))) {
            finish(false);
            throw CommandError(where() + " is off screen");
        }
        if (aim_ == Aim::Glass && !finger_)
            PlanOnGlass(stroke);
        const bool isReachable = aim_ == Aim::Glass ? glassPath_[FrameOfStroke()].has_value() : IsReachable(point);
        if (waitsForCamera && !isReachable) {
            // A finger left on the glass would dig wherever the camera takes it.
            Lift();
            WaitForView(point, where());
            if (aim_ == Aim::Glass)
                PlanOnGlass(stroke);
        }
        if (waitsForCamera && OutcomeNow())
            return finish(false);
        if (aim_ == Aim::Glass) {
            // Only a stroke that waits for the camera is sure to have a point planned for every frame.
            const auto planned = glassPath_[FrameOfStroke()];
            if (!planned) {
                finish(false);
                throw CommandError(where() + " is under the banner or the buttons");
            }
            const Vec2 screenPoint = *planned;
            drift = std::max(drift, glm::distance(ToWorld(screenPoint), point));
            TouchGlass(screenPoint);
        } else {
            Touch(point);
        }
        session_.RunFrame();
    }
    return finish(true);
}

void LevelPlayer::WaitForView(Vec2 point, const std::string& where)
{
    // A player aims at a picture that stands still: the finger comes down again once the view has brought the point
    // on screen and stopped there, or has gone on moving for so long that the player draws on regardless.
    std::optional<Vec2> shown;
    float still = 0;
    const float impatient = PlayTime() + kLongestViewWait;
    WaitUntil(
        [&] {
            const Vec2 now = ToScreen(point);
            still = shown && glm::distance(now, *shown) < kStillPixels ? still + Time::kFixedStep : 0;
            shown = now;
            return IsReachable(point) && (still >= kSteadyView || PlayTime() >= impatient);
        },
        where + " to come on screen");
}

size_t LevelPlayer::FrameOfStroke() const
{
    return static_cast<size_t>(RoundToInt(strokeTime_ / Time::kFixedStep));
}

void LevelPlayer::PlanOnGlass(const content::Stroke& stroke)
{
    const size_t frames = static_cast<size_t>(RoundToInt(stroke.seconds / Time::kFixedStep)) + 2;
    glassPath_.assign(std::max(glassPath_.size(), frames), std::nullopt);
    for (size_t frame = FrameOfStroke(); frame < frames; ++frame) {
        const Vec2 screenPoint =
            ToScreen(stroke.PointAt(InverseLerp(0, stroke.seconds, static_cast<float>(frame) * Time::kFixedStep)));
        if (IsReachableOnGlass(screenPoint))
            glassPath_[frame] = screenPoint;
    }
}

LevelPlayer::Outcome LevelPlayer::Watch()
{
    const auto isSame = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.2f; };
    const float deadline = PlayTime() + kLongestWatch;
    std::vector<Vec2> resting;
    for (float lastMove = PlayTime(); !OutcomeNow(); session_.RunFrame()) {
        const std::vector<Vec2> positions = GroupPositions(*level_);
        if (level_->HasActiveFights() || !std::ranges::equal(positions, resting, isSame)) {
            resting = positions;
            lastMove = PlayTime();
        }
        if (PlayTime() > std::min(lastMove + kStillSeconds, deadline) || Game().IsGamePaused())
            return Outcome::Stuck;
    }
    return *OutcomeNow();
}

void LevelPlayer::Touch(Vec2 worldPoint)
{
    const auto report = finger_ ? Input::MoveFinger : Input::PressFinger;
    finger_ = ToScreen(worldPoint);
    report(0, *finger_);
}

void LevelPlayer::TouchGlass(Vec2 screenPoint)
{
    const auto report = finger_ ? Input::MoveFinger : Input::PressFinger;
    finger_ = screenPoint;
    report(0, screenPoint);
}

void LevelPlayer::Lift()
{
    if (const auto finger = std::exchange(finger_, std::nullopt)) {
        Input::LiftFinger(0, *finger);
        session_.RunFrame();
    }
}

} // namespace tools
