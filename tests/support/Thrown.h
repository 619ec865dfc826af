#pragma once

#include <string>

namespace tests {

/// The message of the `Error` that `action` throws, or a text saying that it threw nothing.
template <class Error, class Action>
std::string Thrown(Action action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "(nothing was thrown)";
}

} // namespace tests
