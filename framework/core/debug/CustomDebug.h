#pragma once

#include "framework/Vocabulary.h"

#include <fmt/format.h>

#include <string_view>

namespace platform {
class Object;
}

namespace framework::core {

/// The gate for every log line meant for developers: it writes to the engine's log in debug builds only.
/// A `context` adds the name of the object that the line is about.
class CustomDebug {
public:
    static constexpr std::string_view DEFINE_DEBUG = "DEBUG_TARGET";

    static bool Enable();

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);

    template <class... Args>
    static void LogFormat(fmt::format_string<const Args&...> format, const Args&... args)
    {
        if (Enable())
            Log(fmt::format(format, args...));
    }

    template <class... Args>
    static void LogWarningFormat(fmt::format_string<const Args&...> format, const Args&... args)
    {
        if (Enable())
            LogWarning(fmt::format(format, args...));
    }

    template <class... Args>
    static void LogErrorFormat(fmt::format_string<const Args&...> format, const Args&... args)
    {
        if (Enable())
            LogError(fmt::format(format, args...));
    }
};

} // namespace framework::core
