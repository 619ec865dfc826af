/*
 * Plays praise as one tween sequence on the widget's scale: grow to 1, wait, shrink to 0, then
 * call back.
 */
#include "game/ui/widgets/hud/GuiPerfect.h"

#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace game::ui {

void GuiPerfect::Show(Callback<> onComplete)
{
    // A show still running would go on changing the same scale.
    Tweens::Kill(this);
    const Sequence sequence = Tweens::Sequence(this).Append(
        Tweens::Scale(this, GetTransform(), 1, setup_.showDuration).Delayed(setup_.showDelay).Eased(setup_.showCurve));
    if (setup_.isPermanent)
        return;
    sequence.Wait(setup_.intermediateDuration)
        .Append(Tweens::Scale(this, GetTransform(), 0, setup_.hideDuration)
                    .Delayed(setup_.hideDelay)
                    .Eased(setup_.hideCurve))
        .OnComplete(std::move(onComplete));
}

void GuiPerfect::HideImmediately()
{
    Tweens::Kill(this);
    GetTransform().SetLocalScale(Vec3(0));
}

void GuiTextPerfect::Show(Callback<> onComplete)
{
    GuiPerfect::Show(std::move(onComplete));
    // Random::Range must leave out its upper bound here: three phrases need 0, 1 or 2. With no
    // phrases the label keeps its text.
    if (!phrases_.empty())
        textLabel_->SetText(phrases_[Random::Range(0, static_cast<int>(phrases_.size()))]);
}

} // namespace game::ui
