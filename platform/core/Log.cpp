/*
 * Writes a message to standard error, then raises it to listeners, and turns the exception being
 * handled into such a message.
 */
#include "platform/core/Log.h"

#include "platform/core/TypeName.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void Log::Write(LogLevel level, std::string_view message)
{
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    // Read once, at the first message, so later changes to the variable have no effect.
    static const bool isTellingAll = std::getenv("TUNNELBREAK_DEBUG") != nullptr;
    if (level != LogLevel::Info || isTellingAll) {
        const std::string line = fmt::format("[{}] {}\n", kLabels[static_cast<int>(level)], message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    OnMessage.Raise(level, std::string(message));
}

void Log::CurrentException()
{
    try {
        // Rethrowing recovers the exception's type; with none being handled, it ends the program.
        throw;
    } catch (const std::exception& exception) {
        Error("{}: {}", TypeName(typeid(exception)), exception.what());
    } catch (...) {
        Error("Unknown exception");
    }
}

} // namespace platform
