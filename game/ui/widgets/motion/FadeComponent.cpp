#include "game/ui/widgets/motion/FadeComponent.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Picture.h"

namespace game::ui {

void FadeComponent::OnStart()
{
    setup_.image->SetCatchesPointer(fade_.IsRunning());
}

void FadeComponent::DoFade(float value, const Curve& curve, Callback<> callback)
{
    // The callback of an interrupted fade may start yet another, which must not run against this one.
    while (fade_.IsRunning())
        std::exchange(fade_, {}).Complete();

    setup_.image->SetCatchesPointer(true);
    fade_ = Tweens::Fade(this, *setup_.image, value, setup_.duration).Eased(curve).OnComplete([this, callback] {
        fade_ = {};
        setup_.image->SetCatchesPointer(false);
        callback();
    });
}

} // namespace game::ui
