#include "framework/core/debug/Assert.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

// The linker defines these at the two ends of the section that DEBUGGER_HIDDEN names.
extern "C" const char __start_debugger_hidden[];
extern "C" const char __stop_debugger_hidden[];

namespace framework::core {
namespace {

constexpr int kMaxFrames = 64;

bool IsHidden(const void* returnAddress)
{
    // A call that never returns can be a function's last instruction, so its return address lies just past the end.
    const auto* call = static_cast<const char*>(returnAddress) - 1;
    return std::less_equal<>()(+__start_debugger_hidden, call) && std::less<>()(call, +__stop_debugger_hidden);
}

std::string Describe(void* frame)
{
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(&frame, 1), &std::free);
    return symbols ? std::string(*symbols) : fmt::to_string(frame);
}

} // namespace

DEBUGGER_HIDDEN AssertionException::AssertionException(const std::string& message)
    : std::logic_error(message), frames_(kMaxFrames)
{
    frames_.resize(static_cast<std::size_t>(backtrace(frames_.data(), kMaxFrames)));
}

const std::string& AssertionException::StackTrace() const
{
    if (!stacktrace_)
        stacktrace_ = ExceptionExtensions::GetStackTraceWithoutHiddenMethods(*this);
    return *stacktrace_;
}

std::string ExceptionExtensions::GetStackTraceWithoutHiddenMethods(const std::exception& exception)
{
    std::string trace;
    if (const auto* assertion = dynamic_cast<const AssertionException*>(&exception)) {
        for (void* frame : assertion->Frames()) {
            if (!IsHidden(frame))
                trace += fmt::format("  at {}\n", Describe(frame));
        }
    }
    return trace;
}

DEBUGGER_HIDDEN void Assert::IsTrue(bool condition, const Message& message)
{
    if (!condition)
        Fail("true", "false", message);
}

DEBUGGER_HIDDEN void Assert::AreEquals(int actual, int expected, const Message& message)
{
    if (actual != expected)
        Fail(std::to_string(expected), std::to_string(actual), message);
}

DEBUGGER_HIDDEN void Assert::Throw(const Message& message)
{
    throw AssertionException(message.value_or("Assertion exception was thrown explicitly."));
}

DEBUGGER_HIDDEN void Assert::Fail(const std::string& expected, const std::string& actual, const Message& message)
{
    Throw(message.value_or(fmt::format("Assertion exception.\nExpected: '{}'\nBut was: '{}'", expected, actual)));
}

} // namespace framework::core
