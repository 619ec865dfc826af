#include "tools/levels/Framing.h"

#include "content/level/WorldScale.h"
#include "game/level/LevelBase.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/finish/LevelEndObject.h"
#include "game/level/objects/car/InGameCar.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/device/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Picture.h"
#include "tools/levels/Trial.h"
#include "tools/playtest/level/LevelUnderPlay.h"

using namespace game;

namespace tools {
namespace {

/// A view that has stood this long is one that the player looks at, not one on its way.
constexpr float kRestingSeconds = 0.5f;
constexpr float kStillness = 0.002f;
/// Pixels of overlap that nobody would notice.
constexpr float kMargin = 4;
/// The road under the car's wheels, and what stands on it.
constexpr float kRoadDepth = 0.5f;

std::optional<Rect> Intersection(const Rect& a, const Rect& b)
{
    const Rect overlap = a.Intersection(b);
    return overlap.width > kMargin && overlap.height > kMargin ? std::optional(overlap) : std::nullopt;
}

/// The box around the corners of `box` (a rectangle when z has no extent) as `toScreen` puts them.
Rect ScreenBoxAround(const Bounds& box, const std::function<Vec2(Vec3)>& toScreen)
{
    Vec2 min(std::numeric_limits<float>::infinity());
    Vec2 max = -min;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec2 screen = toScreen({(corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                                      (corner & 4) ? box.max.z : box.min.z});
        min = glm::min(min, screen);
        max = glm::max(max, screen);
    }
    return Rect::FromMinMax(min, max);
}

Rect ScreenRectOf(const RectTransform& rect)
{
    const auto* canvas = rect.GetObject().GetInParent<Canvas>();
    const Rect local = rect.LocalRect();
    return ScreenBoxAround({Vec3(local.Min(), 0), Vec3(local.Max(), 0)}, [&](Vec3 corner) {
        const Vec3 world = rect.GetTransform().TransformPoint(corner);
        return canvas ? canvas->WorldToScreen(world) : Vec2(world);
    });
}

/// What covers the level: the banner along the bottom, and the buttons along the top.
std::vector<std::pair<std::string, Rect>> Covers()
{
    std::vector<std::pair<std::string, Rect>> covers;
    for (const Transform* root : Scenes::Roots())
        if (root->Name().find("Banner") != std::string::npos && root->GetObject().IsActiveInHierarchy())
            for (const Picture* picture : root->GetObject().GetAllInChildren<Picture>())
                covers.emplace_back("the banner", ScreenRectOf(RectOf(*picture)));
    for (const Button* button : Interface::PressableButtons())
        if (const Rect rect = ScreenRectOf(RectOf(*button)); rect.Center().y > Screen::Height() * 0.75f)
            covers.emplace_back("the " + button->Name(), rect);
    return covers;
}

/// Where the car and the road under it show, clipped to the screen; nothing when they are out of view.
std::optional<Rect> CarOnScreen(const level::LevelBase& level)
{
    const level::LevelEndObject* end = level.GetLevelEndObject();
    if (!end || !end->CarObject())
        return std::nullopt;
    const Camera& camera = *Game().Camera()->MainCamera();
    std::optional<Bounds> bounds;
    for (const Renderer* renderer : end->CarObject()->GetObject().GetAllInChildren<Renderer>()) {
        const Bounds part = renderer->WorldBounds();
        if (bounds) {
            bounds->Encapsulate(part.min);
            bounds->Encapsulate(part.max);
        } else {
            bounds = part;
        }
    }
    if (!bounds)
        return std::nullopt;
    bounds->min.y -= kRoadDepth;

    const Rect box = ScreenBoxAround(*bounds, [&](Vec3 corner) { return Vec2(camera.WorldToScreenPoint(corner)); });
    return Intersection(box, Rect::FromMinMax({0, 0}, Screen::Size()));
}

} // namespace

bool RestingView::Look()
{
    const level::LevelBase* level = FindLevel();
    if (!level || !level->IsPlayed()) {
        last_.reset();
        seconds_ = 0;
        return false;
    }
    const Camera& camera = *Game().Camera()->MainCamera();
    const Vec4 now(camera.GetTransform().Position(), camera.FieldOfView());
    seconds_ = last_ && glm::distance(*last_, now) < kStillness ? seconds_ + Time::kFixedStep : 0;
    last_ = now;
    return seconds_ >= kRestingSeconds;
}

FramingWatch::FramingWatch(Trial& trial)
{
    trial.GetSession().OnFrame.Subscribe(&trial, [this, &trial] { Look(trial); });
}

void FramingWatch::Look(Trial& trial)
{
    const level::LevelBase* level = FindLevel();
    if (fault_ || !level || !level->IsPlayed() || !view_.Look())
        return;

    const std::optional<Rect> car = CarOnScreen(*level);
    if (!car)
        return;
    for (const auto& [name, cover] : Covers())
        if (const auto overlap = Intersection(*car, cover))
            fault_ = fmt::format("at {:.1f} s of play {} covers {:.0f} of the {:.0f} pixels that the car and the road "
                                 "take up on screen",
                                 trial.PlayTime(), name, overlap->width * overlap->height, car->width * car->height);
}

} // namespace tools
