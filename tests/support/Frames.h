#pragma once

#include "platform/core/Log.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Every test runs in its own process, with an empty data folder, a fixed seed and a virtual clock that starts at
// 2026-03-01 14:00 UTC. The engine is shut down after it.
namespace tests {

/// Frames of 1/60 s; the worker is awaited before each.
void RunFrames(int count = 1);
void RunSeconds(float seconds);
/// Runs frames until `condition` holds; false when it still does not after `seconds`.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

/// Collects the log while it lives.
class LogCapture : public platform::Trackable {
public:
    LogCapture();

    std::vector<std::string> Lines(platform::LogLevel level) const;
    std::vector<std::string> Errors() const { return Lines(platform::LogLevel::Error); }
    /// Whether a line of any level contains `text`.
    bool Contains(std::string_view text) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<platform::LogLevel, std::string>> lines_;
};

} // namespace tests
