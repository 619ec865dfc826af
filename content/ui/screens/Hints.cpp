#include "content/ui/screens/Hints.h"

#include "content/level/LevelFile.h"
#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/camera/CameraManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/IUiManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/device/Screen.h"

namespace content {
namespace {

using namespace kit;

constexpr int kDots = 11;
/// The part of the loop in which the finger is down.
constexpr float kDragStart = 0.14f;
constexpr float kDragEnd = 0.74f;
/// Degrees by which a stroke bent to the left is turned down: its end runs 24 degrees under the level, as drawn.
constexpr float kLeftwardTurn = 21;

Vec2 PathPoint(float progress)
{
    return {340 * progress * progress, -430 * progress - 40 * std::sin(progress * kPi)};
}

/// Keeps the hinted stroke right under the cell, since only a tunnel that reaches its floor lets anybody out, and
/// bends it towards the middle of the screen. A caption beside the stroke goes to the side that the stroke leaves
/// free.
class CellFollower final : public Component {
public:
    explicit CellFollower(RectTransform* caption = nullptr) : caption_(caption) {}

private:
    void OnLateUpdate() override
    {
        const level::LevelBase* level = Game().Level()->CurrentLevel();
        const LevelSource* source = level ? level->GetObject().Get<LevelSource>() : nullptr;
        if (!source)
            return;
        const Vec2 onScreen(Game().Camera()->MainCamera()->WorldToScreenPoint({source->File().cellX, -0.8f, 0}));
        const Camera& camera = ui::Ui().UiCamera();
        Transform& stroke = GetTransform();
        stroke.SetPosition(camera.ScreenToWorldPoint({onScreen, camera.WorldToScreenPoint(stroke.Position()).z}));
        const float side = onScreen.x > 0.55f * Screen::Width() ? -1 : 1;
        stroke.SetLocalScale({side, 1, 1});
        // Prisoners set off walking right, and one who walks right stops on a tunnel that runs down to the left any
        // less steeply than about 30 degrees; bent to the left, the stroke is turned down so that it ends at 45.
        stroke.SetLocalEulerAngles({0, 0, side < 0 ? kLeftwardTurn : 0});
        if (caption_) {
            const Vec2 place = caption_->AnchoredPosition();
            caption_->SetAnchoredPosition({side * std::abs(place.x), place.y});
        }
    }

    RectTransform* caption_;
};

} // namespace

SceneObject& AddHintSlot(ScreenFrame& frame)
{
    return frame.Slot(Placement::Centered({0, -170}, {900, 760}), Entrance::FromBottom, 0.1f);
}

SceneObject& AddDragHint(SceneObject& parent, std::string caption, const Placement& captionPlace)
{
    SceneObject& hint = AddNode(parent, "DragHint");
    SceneObject& stroke = AddNode(hint, "Stroke", {});
    Clip clip = Clip(1.9f).Looping();
    std::vector<Keys::Key> handX;
    std::vector<Keys::Key> handY;
    for (int i = 0; i < kDots; ++i) {
        const float progress = static_cast<float>(i) / (kDots - 1);
        const float time = Lerp(kDragStart, kDragEnd, progress);
        SceneObject& dot =
            AddSprite(stroke, Art("circle"), Placement::Centered(PathPoint(progress), {26, 26})).GetObject();
        dot.SetName(fmt::format("Dot{}", i));
        clip.Scale(dot.Name(), {{time - 0.02f, 0}, {time + 0.06f, 1, Ease::OutBack}, {0.88f, 1}, {1, 0, Ease::InQuad}});
        handX.emplace_back(time, PathPoint(progress).x);
        handY.emplace_back(time, PathPoint(progress).y);
    }

    // The pivot is the fingertip.
    AddIcon(stroke, "hand", {.pivot = {0.39f, 0.93f}, .size = {190, 190}})
        .GetTransform()
        .SetLocalEulerAngles({0, 0, 22});
    clip.MoveX("hand", Keys(std::move(handX)))
        .MoveY("hand", Keys(std::move(handY)))
        .Scale("hand", {{0, 1.25f}, {kDragStart, 1}, {kDragEnd + 0.04f, 1}, {1, 1.25f}})
        .Fade<Picture>("hand", {{0, 0}, {0.1f, 1}, {0.86f, 1}, {0.98f, 0}});
    stroke.Add<ClipPlayer>({.clip = std::move(clip), .playsOnEnable = true});

    SceneObject& title = AddTitle(hint, std::move(caption), 84, captionPlace).GetObject();
    Pulse(title);
    stroke.Add<CellFollower>(&RectOf(title));
    return hint;
}

} // namespace content
