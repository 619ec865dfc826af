/*
 * Grows a star in after a delay and plays its effect as the growth begins. Visibility flips at
 * once, so a star still waiting already counts as visible.
 */
#include "game/level/finish/LevelFinishStar.h"

#include "game/shell/developer/CustomDevContent.h"
#include "game/ui/widgets/Effects.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::level {

void LevelFinishStar::Show(float showDelay, float showDuration, const Curve& showCurve,
                           Callback<LevelFinishStar&> onComplete)
{
    if (std::exchange(isVisible_, true)) {
        onComplete(*this);
        return;
    }

    Tweens::Kill(this);
    Tweens::Scale(this, GetTransform(), 1, showDuration)
        .Delayed(showDelay)
        .Eased(showCurve)
        .OnComplete([this, onComplete] { onComplete(*this); });
    // Timed apart from the scaling, so PlayEffect sees whether the widget was hidden during the
    // delay.
    Tweens::After(this, showDelay, [this] { PlayEffect(); });
}

void LevelFinishStar::Hide()
{
    // Stars begin as visible, which lets the first Hide through to set the scale to zero.
    if (!std::exchange(isVisible_, false))
        return;
    // Also drops a pending show, whose onComplete then does not run.
    Tweens::Kill(this);
    GetTransform().SetLocalScale(Vec3(0));
}

void LevelFinishStar::PlayEffect()
{
    if (CustomDevContent::IsParticlesEnabled() && !isHidden_)
        ui::PlayEffectOn("VFX_GUI_Star_Widget", GetTransform());
}

} // namespace game::level
