#pragma once

#include "game/shell/loop/Updater.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"

#include <optional>
#include <string>

namespace game::shell {

/// A wall-clock timer that survives restarts. Its owner updates it; once armed it reports its expiry once, and a
/// timer that is not running counts as expired.
class RealtimeTimer final : public Trackable, public IUpdatable {
public:
    /// Raised with the key of any timer that expires.
    static inline Event<const std::string&> staticOnTimeOver;

    explicit RealtimeTimer(std::string key) : key_(std::move(key)) {}

    /// Arms the expiry check.
    void Initialize() { shouldCheckForStop_ = true; }
    void Deinitialize() { onTimeOverCallback_ = {}; }

    /// Also arms it. Starting a running timer is logged as an error and restarts it.
    void Start(float seconds);
    void Stop();

    void SetTimeOverCallback(Callback<> callback) { onTimeOverCallback_ = std::move(callback); }
    void CustomUpdate(float deltaTime) override;

    /// Both dates are stored and readable.
    bool IsTimerActive() const;
    /// UTC; now when there is none.
    DateTime StartTime() const;
    /// UTC; the earliest date when there is none.
    DateTime FinishTime() const;
    /// Negative once the finish has passed; zero when not running.
    TimeSpan TimeLeft() const;
    bool IsTimeOver() const { return TimeLeft() <= TimeSpan(); }
    /// "30:05:04".
    std::string UiTimeLeft() const;

    std::string StartTimeKey() const;
    std::string FinishTimeKey() const;

private:
    std::string key_;
    Callback<> onTimeOverCallback_;
    bool shouldCheckForStop_ = false;
};

} // namespace game::shell
