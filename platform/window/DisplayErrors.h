#pragma once

namespace platform {

/// While one lives, a request that the X server refuses does not end the process, as Xlib's own handler would, with
/// the raw request on standard error. Without its driver the graphics library sends such requests as it starts, and
/// the caller is then left to say in its own words that there is no graphics. Main thread only; one at a time.
class DisplayErrorGuard {
public:
    DisplayErrorGuard();
    DisplayErrorGuard(const DisplayErrorGuard&) = delete;
    DisplayErrorGuard& operator=(const DisplayErrorGuard&) = delete;
    ~DisplayErrorGuard();
};

} // namespace platform
