#include "tools/levels/Framing.h"

#include "content/level/WorldScale.h"
#include "framework/core/services/Services.h"
#include "game/level/LevelBase.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/finish/LevelEndObject.h"
#include "game/level/objects/car/InGameCar.h"
#include "game/level/objects/pickups/BaseCollectableObject.h"
#include "game/level/objects/pickups/GameplayKey.h"
#include "game/level/objects/pickups/GoldBar.h"
#include "game/level/objects/pickups/TreasureBase.h"
#include "game/rewards/shop/Shop.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiScreenManager.h"
#include "platform/device/Screen.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/text/RichText.h"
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

/// Where `local`, a rectangle in the coordinates of `rect`, shows on screen; by default the whole of `rect`.
Rect ScreenRectOf(const RectTransform& rect, std::optional<Rect> part = std::nullopt)
{
    const auto* canvas = rect.GetObject().GetInParent<Canvas>();
    const Rect local = part.value_or(rect.LocalRect());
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

/// Grows `bounds` to take in `part`, or starts it there.
void TakeIn(std::optional<Bounds>& bounds, const Bounds& part)
{
    if (!bounds)
        bounds = part;
    bounds->Encapsulate(part.min);
    bounds->Encapsulate(part.max);
}

/// Where the car and the road under it show, clipped to the screen; nothing when they are out of view.
std::optional<Rect> CarOnScreen(const level::LevelBase& level)
{
    const level::LevelEndObject* end = level.GetLevelEndObject();
    if (!end || !end->CarObject())
        return std::nullopt;
    const Camera& camera = *Game().Camera()->MainCamera();
    std::optional<Bounds> bounds;
    for (const Renderer* renderer : end->CarObject()->GetObject().GetAllInChildren<Renderer>())
        TakeIn(bounds, renderer->WorldBounds());
    if (!bounds)
        return std::nullopt;
    bounds->min.y -= kRoadDepth;

    const Rect box = ScreenBoxAround(*bounds, [&](Vec3 corner) { return Vec2(camera.WorldToScreenPoint(corner)); });
    return Intersection(box, Rect::FromMinMax({0, 0}, Screen::Size()));
}

/// What lies under this share of a thing's outline or more is hidden from the player.
constexpr float kHiddenShare = 0.5f;
/// Points a side of the grid that measures how much of a thing is hidden.
constexpr int kSamples = 16;
/// Below this an interface picture counts as faded out.
constexpr float kFaint = 0.02f;

struct Outline {
    std::string name;
    Rect rect;
    /// How far back in the world a thing stands.
    float z = 0;
};

/// Shown on screen: enabled, opaque enough and of some size, in a group that has not faded out.
bool IsSeen(const Graphic& graphic)
{
    if (!graphic.IsEnabled() || graphic.Alpha() < kFaint)
        return false;
    for (const Transform* node = &graphic.GetTransform(); node; node = node->Parent()) {
        const auto* group = node->GetObject().Get<CanvasGroup>();
        const Vec3 scale = node->LossyScale();
        if ((group && group->Alpha() < kFaint) || scale.x == 0 || scale.y == 0)
            return false;
    }
    return true;
}

/// A label covers only what its letters do; any other picture, its whole rectangle.
Rect ScreenRectOf(const Graphic& graphic)
{
    const RectTransform& rect = RectOf(graphic);
    const auto* label = dynamic_cast<const Label*>(&graphic);
    return label ? ScreenRectOf(rect, label->TextRect(rect.LocalRect())) : ScreenRectOf(rect);
}

/// The start screen's buttons, with all that they show, and its words.
std::vector<Outline> StartScreenCovers(const SceneObject& screen)
{
    std::vector<Outline> covers;
    for (const Button* button : screen.GetAllInChildren<Button>()) {
        covers.push_back({"the " + button->Name(), ScreenRectOf(RectOf(*button))});
        for (const Graphic* graphic : button->GetObject().GetAllInChildren<Graphic>())
            if (IsSeen(*graphic))
                covers.push_back({"the " + button->Name(), ScreenRectOf(*graphic)});
    }
    for (const Label* label : screen.GetAllInChildren<Label>())
        if (IsSeen(*label) && !label->Text().empty() && !label->GetObject().GetInParent<Button>())
            covers.push_back({fmt::format("the words \"{}\"", StripRichText(label->Text())), ScreenRectOf(*label)});
    return covers;
}

/// Where a box in the world shows on screen.
Rect OnScreen(const Bounds& box)
{
    const Camera& camera = *Game().Camera()->MainCamera();
    return ScreenBoxAround(box, [&](Vec3 corner) { return Vec2(camera.WorldToScreenPoint(corner)); });
}

/// What a rectangle of the screen covers of the world at the depth `z`.
Rect WorldBehind(const Rect& screen, float z)
{
    const Camera& camera = *Game().Camera()->MainCamera();
    const auto behind = [&](Vec2 point) {
        const Ray ray = camera.ScreenPointToRay(point);
        return Vec2(ray.PointAt((z - ray.origin.z) / ray.direction.z));
    };
    const Vec2 first = behind(screen.Min());
    const Vec2 second = behind(screen.Max());
    return Rect::FromMinMax(glm::min(first, second), glm::max(first, second));
}

/// Where the solid models under `object` show on screen, and how far back they stand; nothing when it has none.
std::optional<std::pair<Rect, float>> DrawnOutline(const SceneObject& object)
{
    std::optional<Bounds> bounds;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled() || renderer->Pass() != DrawPass::Opaque)
            continue;
        TakeIn(bounds, renderer->WorldBounds());
    }
    return bounds ? std::optional(std::pair(OnScreen(*bounds), bounds->Center().z)) : std::nullopt;
}

/// What the player must see of the level to plan the way: the prisoners, the pickups, the shop's booth and the car.
std::vector<Outline> ThingsThatMatter(const level::LevelBase& level)
{
    std::vector<Outline> things;
    const SceneObject& root = level.GetObject();
    const auto add = [&](const Component& thing, std::string_view kind) {
        if (const auto outline = DrawnOutline(thing.GetObject()))
            things.push_back({fmt::format("the {} of {}", kind, PointText(Vec2(thing.GetTransform().Position()))),
                              outline->first, outline->second});
    };
    // A prisoner's models reach well beyond him, to leave room for his moves, so he is the box he stands in.
    for (const level::BaseCharacter* prisoner : root.GetAllInChildren<level::BaseCharacter>())
        if (const Collider2D* body = prisoner->MainCollider()) {
            const Rect box = body->WorldBounds();
            const float z = prisoner->Position().z;
            things.push_back({fmt::format("the {} of {}", prisoner->IsActivated() ? "prisoner" : "friend",
                                          PointText(Vec2(prisoner->Position()))),
                              OnScreen({Vec3(box.Min(), z), Vec3(box.Max(), z)}), z});
        }
    for (const level::GameplayKey* key : root.GetAllInChildren<level::GameplayKey>())
        add(*key, "key");
    for (const level::TreasureBase* treasure : root.GetAllInChildren<level::TreasureBase>())
        add(*treasure, "treasure");
    for (const level::BaseCollectableObject* coin : root.GetAllInChildren<level::BaseCollectableObject>())
        add(*coin, "coin");
    for (const level::GoldBar* bar : root.GetAllInChildren<level::GoldBar>())
        add(*bar, "gold bar");
    for (const rewards::Shop* shop : root.GetAllInChildren<rewards::Shop>())
        add(*shop, "shop's booth");
    if (const level::LevelEndObject* end = level.GetLevelEndObject(); end && end->CarObject())
        if (const auto outline = DrawnOutline(end->CarObject()->GetObject()))
            things.push_back({"the car", outline->first, outline->second});
    return things;
}

/// The share of `thing` that lies under the covers, and the one that covers most of it.
std::pair<float, const Outline*> Hidden(const Rect& thing, const std::vector<Outline>& covers)
{
    std::map<const Outline*, int> byCover;
    int hidden = 0;
    for (int row = 0; row < kSamples; ++row)
        for (int column = 0; column < kSamples; ++column) {
            const Vec2 point = thing.Min() + thing.Size() * (Vec2(column, row) + 0.5f) / static_cast<float>(kSamples);
            bool isHidden = false;
            for (const Outline& cover : covers)
                if (cover.rect.Contains(point) && !std::exchange(isHidden, true))
                    ++byCover[&cover];
            hidden += isHidden;
        }
    const auto most = std::ranges::max_element(byCover, {}, &std::pair<const Outline* const, int>::second);
    return {static_cast<float>(hidden) / (kSamples * kSamples), most == byCover.end() ? nullptr : most->first};
}

} // namespace

std::vector<std::string> HiddenByStartScreen(Session& session)
{
    constexpr float kPatience = 20;
    const auto startScreen = []() -> const SceneObject* {
        const auto* ui = Services::GetService<ui::IUiManager>();
        if (!ui)
            return nullptr;
        const auto& screens = ui->ScreenManager().UsedItems();
        const auto start = screens.find(ui::UiScreenType::Start);
        return start != screens.end() && start->second->IsFullyShown() ? &start->second->GetObject() : nullptr;
    };
    session.RunUntil([&] { return startScreen() && FindLevel(); }, kPatience, "the start screen");
    // A frame for the interface to be laid out where it now stands.
    session.RunFrame();

    const std::vector<Outline> covers = StartScreenCovers(*startScreen());
    std::vector<std::string> hidden;
    for (const Outline& thing : ThingsThatMatter(*FindLevel()))
        if (const auto [share, cover] = Hidden(thing.rect, covers); share > kHiddenShare) {
            // Where the cover lies in the world tells an author how far to move the thing.
            const Rect behind = WorldBehind(cover->rect, thing.z);
            hidden.push_back(fmt::format("{:.0f}% of {} lies under {}, which covers x {:.1f} to {:.1f} and y {:.1f} to "
                                         "{:.1f} there",
                                         100 * share, thing.name, cover->name, behind.x, behind.Max().x, behind.y,
                                         behind.Max().y));
        }
    return hidden;
}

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
