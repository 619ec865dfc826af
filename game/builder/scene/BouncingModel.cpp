/*
 * Switches a model between full size and none through its scale and its animator.
 */
#include "game/builder/scene/BouncingModel.h"

#include "platform/animation/Animator.h"

namespace game::builder {
namespace {

constexpr AnimatorKey BounceTriggerId = "Bounce";

} // namespace

void BouncingModel::Show(bool forced)
{
    if (forced)
        GetTransform().SetLocalScale(Vec3(1));
    animator_->SetEnabled(true);
    if (!forced)
        animator_->SetTrigger(BounceTriggerId);
}

void BouncingModel::Hide()
{
    // Goes off before the scale is set, since a running animator could overwrite the zero.
    animator_->SetEnabled(false);
    GetTransform().SetLocalScale(Vec3(0));
}

} // namespace game::builder
