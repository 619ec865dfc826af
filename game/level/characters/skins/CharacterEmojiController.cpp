/*
 * Keeps at most one emoji widget, places it at the head's screen position and moves it part of the
 * way there each frame. The widget's own hidden event, a new emoji and the destruction of this
 * component all remove it through TryDestroyCurrentEmoji, whose argument decides whether
 * subscribers hear of it.
 */
#include "game/level/characters/skins/CharacterEmojiController.h"

#include "game/level/camera/CameraManager.h"
#include "game/level/finish/InGameController.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/ui/IUiManager.h"
#include "game/ui/widgets/hud/GuiEmoji.h"
#include "platform/render/Camera.h"

namespace game::level {
namespace {

/// The share of the way to the head that the widget covers each frame.
constexpr float kFollowFactor = 0.1f;

} // namespace

void CharacterEmojiController::OnCreate()
{
    mainCamera_ = Game().Camera()->MainCamera();
}

void CharacterEmojiController::OnUpdate()
{
    if (!currentEmoji_)
        return;
    RectTransform& rect = RectOf(*currentEmoji_);
    rect.SetAnchoredPosition(Slerp(Vec3(rect.AnchoredPosition(), 0), TargetScreenPosition(), kFollowFactor));
}

void CharacterEmojiController::OnDestroy()
{
    // Not silent, so whoever waits for the emoji to end is told even when this component is
    // destroyed first.
    TryDestroyCurrentEmoji(false);
}

Vec3 CharacterEmojiController::TargetPosition() const
{
    return setup_.headRoot->Position() + setup_.headOffset;
}

Vec3 CharacterEmojiController::TargetScreenPosition() const
{
    return mainCamera_->WorldToScreenPoint(TargetPosition());
}

void CharacterEmojiController::ShowEmoji(EmojiType type)
{
    if (!CustomDevContent::isActiveEmoji)
        return;
    TryDestroyCurrentEmoji(true);
    const TemplatePtr widget = ContentStorage::Instance().PrefabByType(CommonPrefabType::Emoji);
    currentEmoji_ = ObjectCreator::CreateObject<ui::GuiEmoji>(widget, &ui::Ui().InGame().GetTransform());
    // Starts on the head itself; only later frames trail behind it.
    RectOf(*currentEmoji_).SetAnchoredPosition(TargetScreenPosition());
    currentEmoji_->GetTransform().SetLocalScale(Vec3(CustomDevContent::emojiSize));
    currentEmoji_->Show(type);
    currentEmoji_->OnHidden.Subscribe(this, &CharacterEmojiController::GuiEmoji_OnHidden);
}

void CharacterEmojiController::TryDestroyCurrentEmoji(bool silently)
{
    // Taken out of the field first, so a subscriber that shows a new emoji at once finds no old
    // widget here.
    ui::GuiEmoji* emoji = std::exchange(currentEmoji_, nullptr);
    if (!emoji)
        return;
    // Otherwise a hidden event from the dying widget could come back here and end its successor.
    emoji->OnHidden.Unsubscribe(this, &CharacterEmojiController::GuiEmoji_OnHidden);
    emoji->GetObject().Destroy();
    if (!silently)
        OnEmojiHidden.Raise(*this);
}

void CharacterEmojiController::GuiEmoji_OnHidden(ui::GuiEmoji&)
{
    TryDestroyCurrentEmoji(false);
}

} // namespace game::level
