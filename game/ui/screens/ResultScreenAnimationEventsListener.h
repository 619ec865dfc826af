#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace game::ui {

/// Passes on the moment in a result screen's show clip at which the coins start to fly.
class ResultScreenAnimationEventsListener : public Component {
public:
    Event<> OnShowCurrencyCounters;

    void OnShowCounters() { OnShowCurrencyCounters.Raise(); }
};

/// Also passes on the stars, counted from 1: a big one appearing, and a small one landing on the builder's bar.
class ResultScreenCommonAnimationEventsListener final : public ResultScreenAnimationEventsListener {
public:
    Event<int> OnBuilderStarShown;
    Event<int> OnBuilderBigStarShown;

    void OnStarShown(int index) { OnBuilderStarShown.Raise(index); }
    void OnBigStarShown(int index) { OnBuilderBigStarShown.Raise(index); }
};

} // namespace game::ui
