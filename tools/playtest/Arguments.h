#pragma once

#include "platform/math/Math.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

/// Why a command failed; it becomes the "error" of the answer.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words after a command's name, read from left to right. A missing or malformed one is a `CommandError`.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    bool IsEmpty() const { return next_ == words_.size(); }
    std::string Word();
    /// All that is left, joined by blanks.
    std::string Rest();
    float Number();
    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
    platform::Vec2 Point();
    /// The index of the next word among `choices`.
    int Choice(const std::vector<std::string_view>& choices);

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

} // namespace tools
