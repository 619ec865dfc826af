/*
 * Ties the chest's opening animation to two callbacks, one for when it starts to disappear and one
 * for when it has gone. `Open` subscribes to the animator's state behaviour for a single run, and
 * each handler unsubscribes itself before calling on.
 */
#include "game/rewards/chests/ChestModel.h"

#include "platform/animation/Animator.h"

namespace game::rewards {

void ChestModel::Open(Callback<> hideCallback, Callback<> hiddenCallback)
{
    Show();
    const auto relay = DisappearanceStateMachineBehaviour();
    relay->OnDisappearingStarted.Subscribe(this, &ChestModel::Behaviour_OnDisappearingStarted);
    relay->OnDisappearingEnded.Subscribe(this, &ChestModel::Behaviour_OnDisappearingEnded);
    hideCallback_ = std::move(hideCallback);
    hiddenCallback_ = std::move(hiddenCallback);
    // Fired last, so both subscriptions and callbacks are in place before the animation can
    // report.
    setup_.chestAnimator->SetTrigger(OpenTriggerId);
}

Ref<ChestAppearanceStateMachineBehaviour> ChestModel::AppearanceStateMachineBehaviour() const
{
    return setup_.chestAnimator->Behaviour<ChestAppearanceStateMachineBehaviour>();
}

Ref<ChestDisappearanceStateMachineBehaviour> ChestModel::DisappearanceStateMachineBehaviour() const
{
    return setup_.chestAnimator->Behaviour<ChestDisappearanceStateMachineBehaviour>();
}

void ChestModel::Behaviour_OnDisappearingStarted()
{
    DisappearanceStateMachineBehaviour()->OnDisappearingStarted.UnsubscribeAll(this);
    // Emptied before it is called, so a callback that opens the model again doesn't lose the new
    // one.
    std::exchange(hideCallback_, {})();
}

void ChestModel::Behaviour_OnDisappearingEnded()
{
    DisappearanceStateMachineBehaviour()->OnDisappearingEnded.UnsubscribeAll(this);
    Hide();
    std::exchange(hiddenCallback_, {})();
}

} // namespace game::rewards
