#pragma once

#include <string>
#include <string_view>

/// The path rules that asset links share.
namespace framework::core::PathUtils {

inline constexpr std::string_view CSV_EXTENSION = "csv";
inline constexpr std::string_view PNG_EXTENSION = "png";
inline constexpr std::string_view CAF_EXTENSION = "caf";
inline constexpr char CHAR_DOT = '.';
inline constexpr std::string_view WWW_FILE_PREFIX = "file://";
inline constexpr std::string_view WWW_JAR_PREFIX = "jar:";
inline constexpr std::string_view FORMAT_PATH_ADDITION = "{0}{1}";
inline constexpr std::string_view FORMAT_PATH_EXTENSION = "{0}.{1}";
inline constexpr std::string_view FORMAT_PATH_BASHSHELL = "\"{0}\"";
inline constexpr std::string_view PATH_SEPARATORS = "/\\";

enum class PathPatternType { File = 1, Directory = 2 };

/// The streaming-assets folder: shipped files that are read raw.
std::string GetDataRoot();
std::string GetStreamingAssetsFile(std::string_view fileName, std::string_view extension = {});
std::string GetStreamingAssetsCsv(std::string_view fileName);
std::string GetStreamingAssetsPng(std::string_view fileName);
std::string GetStreamingAssetsCaf(std::string_view fileName);

/// A rooted component replaces `str`.
std::string AppendPathComponent(std::string_view str, std::string_view pathComponent);
std::string AppendPathExtension(std::string_view str, std::string_view pathExtension);
/// These two leave a text alone that holds the prefix anywhere.
std::string AppendWwwFilePrefix(std::string_view str);
std::string AppendWwwJarPrefix(std::string_view str);

/// These two give the empty text when there is nothing to remove.
std::string RemovePathExtension(std::string_view str);
std::string RemoveLastPathComponent(std::string_view str);

/// Only adds quotes: it escapes nothing.
std::string ShellString(std::string_view str);
/// Joins the components by single "/", with none at either end.
std::string ValidatePathSeparators(std::string_view s);

/// The first shipped file or folder whose path ends in the pattern's components, or the empty text. The last
/// component may hold "*" and "?". A development aid: it walks the whole folder.
std::string FindPathByPattern(std::string_view pathPattern, PathPatternType pathPatternType);

} // namespace framework::core::PathUtils
