#pragma once

#include "tools/levels/Jobs.h"

#include <filesystem>
#include <vector>

namespace tools {

/// Draws the first recorded stroke of each level that begins at the cell again, moved as a whole so that it begins
/// anywhere from the surface to 2 under it, as a fingertip misses, and tells where it leaves the prisoner: in the
/// tunnel, in his cell on a floor that is whole, or over the tunnel's mouth on a floor that gave way. With `frames`,
/// a picture of how each stroke ended. True when none leaves him over the mouth.
bool MeasureFirstTouches(const std::vector<std::filesystem::path>& levels, const std::filesystem::path& frames,
                         int parallel);

} // namespace tools
