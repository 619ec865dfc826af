/*
 * Reads and writes small comma-separated tables. Reading goes from text to rows, from each row to
 * decoded cells, and from there into a grid addressed by column first.
 * `GetJsonStringWithCsvFormat` is the counterpart of `DecodeNext`, so the two must agree on the
 * encodings. The writers put keys and values down as given; text with quotes or commas has to be
 * encoded beforehand.
 */
#include "framework/core/text/CSVReader.h"

#include "framework/core/debug/CustomDebug.h"
#include "framework/core/text/StringExtension.h"

#include <fstream>

namespace framework::core::CSVReader {
namespace {

constexpr std::string_view kEncodedQuote = R"("")";
constexpr std::string_view kEncodedComma = R"(",")";
constexpr std::string_view kQuotedComma = R"(",)";

/// Moves one character, or one encoding of a character, from the front of `rest` to `cell`.
void DecodeNext(std::string_view& rest, std::string& cell)
{
    // The order of the tests matters: the encoded comma begins with the same two characters as
    // `kQuotedComma`, so it must be tried before that shorter form.
    if (rest.starts_with(kEncodedQuote)) {
        cell += '"';
        rest.remove_prefix(kEncodedQuote.size());
    } else if (rest.starts_with(kEncodedComma)) {
        cell += ',';
        rest.remove_prefix(kEncodedComma.size());
    } else {
        // A comma after a lone quote separates nothing.
        const std::size_t length = rest.starts_with(kQuotedComma) ? kQuotedComma.size() : 1;
        cell += rest.substr(0, length);
        rest.remove_prefix(length);
    }
}

std::ofstream OpenTable(const std::filesystem::path& path, std::ios::openmode mode)
{
    std::ofstream file;
    // Set before `open`, so that a failure to open throws as well as a failed write.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, mode);
    return file;
}

} // namespace

std::vector<std::string> SplitCsvGridByRows(std::string_view csvText)
{
    std::vector<std::string> rows = StringExtension::Split(csvText, "\n");
    std::erase_if(rows, [](const std::string& row) { return row.find(COMMENT_KEY) != std::string::npos; });
    return rows;
}

std::vector<std::string> SplitCsvLine(std::string_view line)
{
    // A line that is not empty has at least one cell, so ",a" gives an empty cell and "a". An
    // empty line gives none.
    std::vector<std::string> cells(line.empty() ? 0 : 1);
    while (!line.empty()) {
        // Only a comma that `DecodeNext` has not consumed gets here, and it separates cells if
        // something follows it: "a,b," gives "a" and "b,".
        if (line.front() == ',' && line.size() > 1) {
            cells.emplace_back();
            line.remove_prefix(1);
        } else {
            DecodeNext(line, cells.back());
        }
    }
    return cells;
}

Grid SplitCsvGrid(std::string_view csvText)
{
    const std::vector<std::string> rows = SplitCsvGridByRows(csvText);
    // Every column gets its full height at once, so growing the grid sideways for a longer row
    // keeps all columns equally tall. "a,b" above "c" gives three columns of three entries, with
    // [1][1] left unset.
    const Grid::value_type emptyColumn(rows.size() + 1);
    Grid grid{emptyColumn};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::vector<std::string> cells = SplitCsvLine(rows[row]);
        grid.resize(std::max(grid.size(), cells.size() + 1), emptyColumn);
        for (std::size_t column = 0; column < cells.size(); ++column)
            grid[column][row] = std::move(cells[column]);
    }
    return grid;
}

void DebugOutputGrid(const Grid& grid)
{
    // Adding 1 on the left, rather than subtracting on the right, avoids unsigned wrap-around for
    // a column of size zero. The spare row and column are left out.
    for (std::size_t row = 0; !grid.empty() && row + 1 < grid.front().size(); ++row) {
        // A row whose first cell is unset or empty is not logged at all.
        if (grid.front()[row].value_or("").empty())
            continue;
        std::string line;
        for (std::size_t column = 0; column + 1 < grid.size(); ++column)
            line += grid[column][row].value_or("") + ", ";
        CustomDebug::Log(line);
    }
}

std::string GetJsonStringWithCsvFormat(std::string_view json)
{
    std::string cell;
    for (const char c : json) {
        // For example, "a",1 becomes ""a""","1.
        if (c == '"')
            cell += kEncodedQuote;
        else if (c == ',')
            cell += kEncodedComma;
        else
            cell += c;
    }
    return cell;
}

void SaveCSV(const platform::OrderedMap<std::string, std::string>& keysData, const std::filesystem::path& path)
{
    std::ofstream file = OpenTable(path, std::ios::trunc);
    for (const auto& [key, value] : keysData)
        file << key << ',' << value << '\n';
    // Closed by hand because the destructor would swallow an error from the final flush.
    file.close();
}

void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName)
{
    std::ofstream file = OpenTable(fmt::format("Assets/Resources/Texts/{}.csv", fileName), std::ios::app);
    file << key << ',' << value << '\n';
    file.close();
}

} // namespace framework::core::CSVReader
