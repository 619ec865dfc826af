/*
 * Keeps a countdown as two UTC dates in the preferences, so it goes on while the application is
 * closed. Start() writes the dates, TimeLeft() works out the remainder from the clock at each
 * call, and CustomUpdate() polls it to report the end.
 */
#include "game/shell/timers/RealtimeTimer.h"

#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "game/shell/state/GamePrefs.h"
#include "game/shell/utilities/CommonUtills.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace game::shell {
namespace {

/// A damaged date counts as missing: the timer is read every frame, and the next start mends it.
std::optional<DateTime> ReadDate(const std::string& key)
{
    if (!CustomPlayerPrefs::HasKey(key))
        return std::nullopt;
    try {
        return CustomPlayerPrefs::ParseDateTime(CustomPlayerPrefs::GetString(key));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void RealtimeTimer::Start(float seconds)
{
    if (IsTimerActive())
        Log::Error("Trying to Start already active timer with key " + key_);

    const DateTime now = Time::UtcNow();
    CustomPlayerPrefs::SetDateTime(StartTimeKey(), now);
    CustomPlayerPrefs::SetDateTime(FinishTimeKey(), now.AddClamped(TimeSpan::FromSeconds(seconds)));
    shouldCheckForStop_ = true;
}

void RealtimeTimer::Stop()
{
    shouldCheckForStop_ = false;
    Updater::Instance().Unregister(this);
    CustomPlayerPrefs::DeleteKey(StartTimeKey());
    CustomPlayerPrefs::DeleteKey(FinishTimeKey());
}

void RealtimeTimer::CustomUpdate(float)
{
    // Initialize() arms the check even when no dates are stored. The time left is then zero, which
    // counts as over, so the first update reports an expiry.
    if (!shouldCheckForStop_ || !IsTimeOver())
        return;

    // Stopping comes before reporting so that a listener can call Start() again; in the other
    // order Stop() would delete the new dates.
    Stop();
    staticOnTimeOver.Raise(key_);
    onTimeOverCallback_();
}

bool RealtimeTimer::IsTimerActive() const
{
    return ReadDate(StartTimeKey()) && ReadDate(FinishTimeKey());
}

DateTime RealtimeTimer::StartTime() const
{
    return ReadDate(StartTimeKey()).value_or(Time::UtcNow());
}

DateTime RealtimeTimer::FinishTime() const
{
    return ReadDate(FinishTimeKey()).value_or(DateTime::MinValue());
}

TimeSpan RealtimeTimer::TimeLeft() const
{
    // Without the check, a missing finish would read as the earliest date and give a hugely
    // negative span.
    return IsTimerActive() ? FinishTime() - Time::UtcNow() : TimeSpan();
}

std::string RealtimeTimer::UiTimeLeft() const
{
    return CommonUtills::ToTotalHHMMSS(TimeLeft());
}

std::string RealtimeTimer::StartTimeKey() const
{
    return key_ + GamePrefs::Utils::StartTimeKeyPostfix;
}

std::string RealtimeTimer::FinishTimeKey() const
{
    return key_ + GamePrefs::Utils::FinishTimeKeyPostfix;
}

} // namespace game::shell
