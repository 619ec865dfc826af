#pragma once

#include "game/Vocabulary.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/core/Event.h"

namespace game::rewards {

/// Marks the animator state in which a chest comes in.
class ChestAppearanceStateMachineBehaviour final : public StateBehaviour {
public:
    Event<> OnAppearingStarted;
    Event<> OnAppearingEnded;

    void OnEnter() override { OnAppearingStarted.Raise(); }
    void OnExit() override { OnAppearingEnded.Raise(); }
};

/// Marks the animator state in which an opened chest gives way to its prize.
class ChestDisappearanceStateMachineBehaviour final : public StateBehaviour {
public:
    Event<> OnDisappearingStarted;
    Event<> OnDisappearingEnded;

    void OnEnter() override { OnDisappearingStarted.Raise(); }
    void OnExit() override { OnDisappearingEnded.Raise(); }
};

/// Passes on the clip event of a chest's opening.
class ChestAnimationEventsListener final : public Component {
public:
    Event<> OnEventSended;

    void AnimationEvent() { OnEventSended.Raise(); }
};

/// Passes on the clip event with which the single chest's screen calls for its chest.
class SingleChestScreenAnimationEventsListener final : public Component {
public:
    Event<> OnShowChestRequested;

    void OnShowChest() { OnShowChestRequested.Raise(); }
};

} // namespace game::rewards
