/*
 * Hides the button at once, or fades it in and enables it when the fade completes.
 */
#include "game/ui/widgets/buttons/ButtonNoThanks.h"

#include "platform/tween/Tweens.h"

namespace game::ui {

void ButtonNoThanks::SetVisible(bool isVisible)
{
    constexpr float kFadeDuration = 0.15f;

    CanvasGroup& group = *setup_.noThanksCanvasGroup;
    // An earlier fade has to end first, or it could later enable a group that was just hidden.
    Tweens::CompleteByTarget(&group);
    group.SetAlpha(0);
    group.SetInteractable(false);
    if (isVisible)
        Tweens::Fade(this, group, 1, kFadeDuration).Eased(Ease::Linear).OnComplete([&group] {
            group.SetInteractable(true);
        });
}

} // namespace game::ui
