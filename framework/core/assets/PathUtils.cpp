/*
 * Builds and trims paths as plain text, and searches the shipped files by pattern. The
 * streaming-asset getters all go through `GetStreamingAssetsFile`, which joins a name to the data
 * root and adds an extension if one is given. Apart from the pattern search and the lookup of the
 * data root, nothing here checks that a path exists.
 */
#include "framework/core/assets/PathUtils.h"

#include "framework/core/debug/CustomDebug.h"
#include "framework/core/text/StringExtension.h"
#include "platform/storage/Files.h"

#include <fnmatch.h>

namespace framework::core::PathUtils {
namespace {

namespace fs = std::filesystem;

std::string Prefixed(std::string_view str, std::string_view prefix)
{
    return str.find(prefix) != std::string_view::npos ? std::string(str)
                                                      : fmt::format(FORMAT_PATH_ADDITION, prefix, str);
}

/// A mark at either end of the text does not count.
std::string BeforeLast(std::string_view str, char mark)
{
    // The search starts at the last character but one, so a closing mark is skipped: "a/b/" gives
    // "a", as "a/b" does. The size check keeps the unsigned subtraction from wrapping on shorter
    // texts.
    const std::size_t position = str.size() < 2 ? std::string_view::npos : str.rfind(mark, str.size() - 2);
    return position == std::string_view::npos ? std::string() : std::string(str.substr(0, position));
}

bool MatchesPattern(const fs::path& candidate, const fs::path& pattern)
{
    const std::string folders = pattern.parent_path().string();
    return fnmatch(pattern.filename().c_str(), candidate.filename().c_str(), 0) == 0 &&
           (folders.empty() || candidate.parent_path().string().ends_with("/" + folders));
}

} // namespace

std::string GetDataRoot()
{
    return Files::AssetPath("StreamingAssets").string();
}

std::string GetStreamingAssetsFile(std::string_view fileName, std::string_view extension)
{
    const std::string path = AppendPathComponent(GetDataRoot(), fileName);
    return extension.empty() ? path : AppendPathExtension(path, extension);
}

std::string GetStreamingAssetsCsv(std::string_view fileName)
{
    return GetStreamingAssetsFile(fileName, CSV_EXTENSION);
}

std::string GetStreamingAssetsPng(std::string_view fileName)
{
    return GetStreamingAssetsFile(fileName, PNG_EXTENSION);
}

std::string GetStreamingAssetsCaf(std::string_view fileName)
{
    return GetStreamingAssetsFile(fileName, CAF_EXTENSION);
}

std::string AppendPathComponent(std::string_view str, std::string_view pathComponent)
{
    return pathComponent.empty() ? std::string(str) : (fs::path(str) / pathComponent).string();
}

std::string AppendPathExtension(std::string_view str, std::string_view pathExtension)
{
    return fmt::format(FORMAT_PATH_EXTENSION, str, pathExtension);
}

std::string AppendWwwFilePrefix(std::string_view str)
{
    return Prefixed(str, WWW_FILE_PREFIX);
}

std::string AppendWwwJarPrefix(std::string_view str)
{
    return Prefixed(str, WWW_JAR_PREFIX);
}

std::string RemovePathExtension(std::string_view str)
{
    return BeforeLast(str, CHAR_DOT);
}

std::string RemoveLastPathComponent(std::string_view str)
{
    return BeforeLast(str, '/');
}

std::string ShellString(std::string_view str)
{
    return fmt::format(FORMAT_PATH_BASHSHELL, str);
}

std::string ValidatePathSeparators(std::string_view s)
{
    std::vector<std::string> components = StringExtension::Split(s, PATH_SEPARATORS);
    // Leading, trailing and doubled separators leave empty components; without them "/a//b/"
    // becomes "a/b", which also makes a rooted path relative.
    std::erase(components, "");
    return fmt::format("{}", fmt::join(components, "/"));
}

std::string FindPathByPattern(std::string_view pathPattern, PathPatternType pathPatternType)
{
    const std::string pattern = ValidatePathSeparators(pathPattern);
    if (pattern.empty())
        return {};
    // Other values must stop here, because the loop below treats whatever is not `Directory` as a
    // file.
    if (pathPatternType != PathPatternType::File && pathPatternType != PathPatternType::Directory) {
        CustomDebug::LogWarning("Unknown path pattern type!");
        return {};
    }

    std::string found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Files::AssetPath(""))) {
        if (entry.is_directory() != (pathPatternType == PathPatternType::Directory) || !MatchesPattern(entry, pattern))
            continue;
        // The walk goes on after the first match just to detect a second one. The first is still
        // returned, but the iteration order is unspecified, so which one that is may vary.
        if (!found.empty()) {
            CustomDebug::LogWarning("Found multiple paths with pattern: " + pattern +
                                    ". It may leads to inconsistent results!");
            break;
        }
        found = entry.path().string();
    }
    return found;
}

} // namespace framework::core::PathUtils
