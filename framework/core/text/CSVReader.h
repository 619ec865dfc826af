#pragma once

#include "platform/core/OrderedMap.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small comma-separated text tables. Inside a cell a quote is written "" and a comma ",".
namespace framework::core::CSVReader {

/// A line that holds this anywhere is a comment.
inline constexpr std::string_view COMMENT_KEY = "[@comment]";

/// Indexed [column][row], with one spare column and one spare row. Cells that no line filled are empty.
using Grid = std::vector<std::vector<std::optional<std::string>>>;

/// Splits at line feeds only, and drops the comments.
std::vector<std::string> SplitCsvGridByRows(std::string_view csvText);
/// A comma that ends the line stays in the last cell.
std::vector<std::string> SplitCsvLine(std::string_view line);
Grid SplitCsvGrid(std::string_view csvText);
void DebugOutputGrid(const Grid& grid);

/// Encodes any text so that it reads back as one cell.
std::string GetJsonStringWithCsvFormat(std::string_view json);

/// The two writers throw std::ios_base::failure when the file cannot be written.
void SaveCSV(const platform::OrderedMap<std::string, std::string>& keysData, const std::filesystem::path& path);
/// Appends to a table under the working folder's "Assets/Resources/Texts".
void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName);

} // namespace framework::core::CSVReader
