#pragma once

#include "platform/storage/DataNode.h"

#include <optional>

namespace platform {

/// Reads a string of an asset as words and numbers between spaces. Its errors name the file and the string.
class Words {
public:
    explicit Words(const DataNode& line);

    bool AtEnd() const { return next_ == words_.size(); }
    /// Consumes the next word if it is this one.
    bool Take(std::string_view word);
    std::string Word();

    bool HasNumber() const;
    float Number();
    float NumberOr(float fallback) { return HasNumber() ? Number() : fallback; }
    /// A whole number from 1 to 256.
    int Count();
    Vec2 Pair();
    Vec3 Triple();

    [[noreturn]] void Fail(std::string_view problem) const { line_.Fail(problem); }

private:
    DataNode line_;
    std::vector<std::string> words_;
    size_t next_ = 0;
};

/// Nothing unless all of `text` is a finite number.
std::optional<float> ParseNumber(std::string_view text);

} // namespace platform
