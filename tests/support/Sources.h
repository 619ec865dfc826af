#pragma once

#include <set>
#include <string>

namespace tests {

/// The string literals in one of the project's source files, or in all under a folder, such as "game/level".
std::set<std::string> StringLiteralsIn(const std::string& fileOrFolder);

} // namespace tests
