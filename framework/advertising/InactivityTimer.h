#pragma once

#include "framework/core/singletons/SingletonBehaviour.h"

#include <functional>

namespace framework::advertising {

/// Counts the game time since the screen was last touched.
class InactivityTimer final : public SingletonBehaviour<InactivityTimer> {
public:
    /// Raised in every frame that is counted.
    Event<> OnUpdateInactivityTimer;

    float InactivityTime() const { return inactivityTime_; }
    void ResetInactivityTimer() { inactivityTime_ = 0; }
    /// While the condition answers false the time stands still. Without one it always runs.
    void SetUpdateTimerCondition(std::function<bool()> condition) { updateTimerCondition_ = std::move(condition); }

private:
    void OnUpdate() override;

    float inactivityTime_ = 0;
    std::function<bool()> updateTimerCondition_;
};

} // namespace framework::advertising
