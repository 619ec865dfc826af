#pragma once

#include "game/Vocabulary.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/core/Event.h"

namespace game::ui {

/// Marks the animator state in which a screen or popup comes in.
class UiItemShowStateMachineBehaviour final : public StateBehaviour {
public:
    Event<> OnUiItemShow;
    Event<> OnUiItemShown;

    void OnEnter() override { OnUiItemShow.Raise(); }
    void OnExit() override { OnUiItemShown.Raise(); }
};

/// Marks the animator state in which a screen or popup goes out.
class UiItemHideStateMachineBehaviour final : public StateBehaviour {
public:
    Event<> OnUiItemHide;
    Event<> OnUiItemHidden;

    void OnEnter() override { OnUiItemHide.Raise(); }
    void OnExit() override { OnUiItemHidden.Raise(); }
};

} // namespace game::ui
