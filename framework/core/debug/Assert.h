#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/TypeName.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// Leaves a function (not a template) out of the stack traces of assertions.
#define DEBUGGER_HIDDEN [[gnu::noinline, gnu::section("debugger_hidden")]]

namespace framework::core {

/// A failed development check. It records the calls that led to it.
class AssertionException : public std::logic_error {
public:
    explicit AssertionException(const std::string& message);

    /// Return addresses, innermost first.
    const std::vector<void*>& Frames() const { return frames_; }
    /// One line for each frame that is not hidden.
    const std::string& StackTrace() const;

private:
    std::vector<void*> frames_;
    mutable std::optional<std::string> stacktrace_;
};

namespace ExceptionExtensions {

/// Empty for an exception that records no frames.
std::string GetStackTraceWithoutHiddenMethods(const std::exception& exception);

} // namespace ExceptionExtensions

/// Development checks that throw AssertionException. A given message replaces the default one.
class Assert {
public:
    using Message = std::optional<std::string>;

    static void IsTrue(bool condition, const Message& message = {});
    static void AreEquals(int actual, int expected, const Message& message = {});
    [[noreturn]] static void Throw(const Message& message = {});

    /// `object` is a pointer, a handle or an optional.
    template <class Nullable>
    [[gnu::always_inline]] static void IsNull(const Nullable& object, const Message& message = {})
    {
        if (object)
            Fail("null", TextOf(*object), message);
    }

    template <class Nullable>
    [[gnu::always_inline]] static void IsNotNull(const Nullable& object, const Message& message = {})
    {
        if (!object)
            Fail("not null", "null", message);
    }

private:
    template <class T>
    static std::string TextOf(const T& value)
    {
        if constexpr (fmt::is_formattable<T>::value)
            return fmt::to_string(value);
        else
            return TypeName(typeid(value));
    }

    [[noreturn]] static void Fail(const std::string& expected, const std::string& actual, const Message& message);
};

} // namespace framework::core
