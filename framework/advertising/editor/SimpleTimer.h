#pragma once

#include "framework/Vocabulary.h"

namespace framework::advertising {

/// Counts down as far as it is advanced and calls back once at zero. A default-made one has run out.
class SimpleTimer {
public:
    SimpleTimer() = default;
    SimpleTimer(float duration, Callback<> completeCallback) { ResetTimer(duration, std::move(completeCallback)); }

    float RemainingTime() const { return remainingTime_; }
    /// With no duration it calls back at once.
    void ResetTimer(float duration, Callback<> completeCallback = {});
    void CustomUpdate(float deltaTime);

private:
    Callback<> completeCallback_;
    float remainingTime_ = 0;
};

} // namespace framework::advertising
