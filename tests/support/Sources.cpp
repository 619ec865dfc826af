/*
 * Gathers the distinct string literals of source files by splitting lines at their quotes, without
 * parsing the language.
 */
#include "tests/support/Sources.h"

#include "platform/storage/Files.h"

namespace fs = std::filesystem;
using platform::Files;

namespace tests {
namespace {

void CollectLiterals(const fs::path& file, std::set<std::string>& literals)
{
    std::istringstream source(Files::Read(file).value());
    for (std::string line; std::getline(source, line);) {
        // Keeps quoted include paths out of the result.
        if (line.starts_with("#"))
            continue;
        std::istringstream pieces(line);
        // Pieces alternate between code and literal. In `f("a"); // "b"` the code `f(` is followed
        // by the literal `a`; the next code piece holds `//` and ends the line, so `b` is left
        // out. A `//` inside a literal does not stop it.
        for (std::string code, text; std::getline(pieces, code, '"') && code.find("//") == code.npos;)
            if (std::getline(pieces, text, '"'))
                literals.insert(text);
    }
}

} // namespace

std::set<std::string> StringLiteralsIn(const std::string& fileOrFolder)
{
    // In a build folder the assets are a link into the sources.
    const fs::path path = fs::canonical(Files::AssetPath(".")).parent_path() / fileOrFolder;
    std::set<std::string> literals;
    if (!fs::is_directory(path))
        CollectLiterals(path, literals);
    else
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file())
                CollectLiterals(entry.path(), literals);
    return literals;
}

} // namespace tests
