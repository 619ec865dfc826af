#pragma once

#include "platform/core/Event.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// The engine log, in every build, from any thread: each message is raised as `OnMessage` and, as one line, written to
/// standard error. Information is written there only while the environment variable TUNNELBREAK_DEBUG is set, so that
/// the terminal shows what needs the player's attention.
class Log {
public:
    /// Raised on the thread that wrote the message.
    static inline Event<LogLevel, const std::string&> OnMessage;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
    {
        Info(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest)
    {
        Warning(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
    {
        Error(fmt::format(format, first, rest...));
    }

    /// Logs the exception being handled as an error. Call it inside a `catch`.
    static void CurrentException();
};

/// Runs game code on behalf of the engine: an exception is logged and the caller goes on.
template <class F>
void Guarded(F&& function)
{
    try {
        function();
    } catch (...) {
        Log::CurrentException();
    }
}

} // namespace platform
