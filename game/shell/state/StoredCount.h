#pragma once

#include "framework/core/persistence/CustomPlayerPrefs.h"

#include <algorithm>

namespace game::shell {

/// A stored count, level or index, held within a range that leaves room to add to it and to multiply it by small
/// numbers: whatever a damaged save holds, nothing reckoned from it overflows. No game comes near the bounds.
inline int GetStoredCount(const char* key, int defaultValue)
{
    constexpr int kLargest = 100'000'000;
    return std::clamp(CustomPlayerPrefs::GetInt(key, defaultValue), -kLargest, kLargest);
}

} // namespace game::shell
