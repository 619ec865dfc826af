#pragma once

#include "tools/levels/Checks.h"

namespace tools {

/// What a level promises on screen, checked over one playing of its solution: no object hides another in any frame,
/// no prop is left hanging at the end, and the solution uses the device that the level's idea is about.
std::vector<Check> PromiseChecksFor(const std::filesystem::path& path);

} // namespace tools
