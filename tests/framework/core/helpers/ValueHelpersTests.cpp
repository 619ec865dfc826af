/*
 * Checks helpers for collections, mathematics, colours, text, CSV, paths and assertions, mainly by
 * comparing a call with a literal result. Many expected values pin edge behaviour that callers can
 * depend on: clamped indices, defaults for empty input, truncation instead of rounding, and the
 * order in which roots are returned. Random input comes from generators with fixed seeds, so a
 * failing round can be repeated. The CSV tests build on one another's rules: the encoding is
 * judged by whether SplitCsvLine gives the original cells back.
 */
#include "framework/core/Errors.h"
#include "framework/core/assets/PathUtils.h"
#include "framework/core/collections/ArrayExtension.h"
#include "framework/core/collections/ListExtensions.h"
#include "framework/core/collections/StackRandomizer.h"
#include "framework/core/debug/Assert.h"
#include "framework/core/math/Bezier.h"
#include "framework/core/math/ColorExtension.h"
#include "framework/core/math/NumericExtension.h"
#include "framework/core/math/Polynomials.h"
#include "framework/core/math/Vector2i.h"
#include "framework/core/math/VectorExtension.h"
#include "framework/core/settings/EditorAttributes.h"
#include "framework/core/text/BaseExtension.h"
#include "framework/core/text/CSVReader.h"
#include "framework/core/text/StringExtension.h"
#include "framework/core/text/TimeSpanExtension.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

namespace framework::core {
namespace {

using Ints = std::vector<int>;
using Texts = std::vector<std::string>;
using TextCases = std::vector<std::pair<std::string, std::string>>;

// Compares position by position, so the solver's order matters. The size check is an ASSERT
// because the loop would otherwise read past the shorter vector.
void ExpectRoots(const std::vector<float>& actual, const std::vector<float>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3) << "root " << i;
}

std::string RandomText(RandomGenerator& random, std::string_view alphabet, int maxLength)
{
    std::string text;
    // Range excludes its upper bound: the + 1 makes maxLength reachable, and the alphabet's size
    // can be passed below without running past its end.
    for (int length = random.Range(0, maxLength + 1); length > 0; --length)
        text += alphabet[random.Range(0, static_cast<int>(alphabet.size()))];
    return text;
}

TEST(Collections, ShuffleDrawsFromTheEndAndEmptyListsDrawNothing)
{
    Ints limits;
    // Stands in for the random source: it records each upper bound and picks index 0.
    const auto first = [&limits](int, int max) {
        limits.push_back(max);
        return 0;
    };
    Ints list{1, 2, 3, 4};
    // Swaps the picked element with the last one not yet settled. With index 0 each time, 1 2 3 4
    // becomes 4 2 3 1, then 3 2 4 1, then 2 3 4 1, with bounds 4, 3 and 2.
    ArrayExtension::Shuffle(list, first);
    // An empty list gives the default value without asking for a number, so limits gains no entry.
    EXPECT_EQ(ArrayExtension::RandomObject(Ints(), first), 0);

    EXPECT_EQ(list, (Ints{2, 3, 4, 1}));
    EXPECT_EQ(limits, (Ints{4, 3, 2}));
}

TEST(Collections, RandomObjectsTakesBetweenOneAndAllDistinctPositions)
{
    const Ints list{1, 2, 3};
    // The count is clamped to between 1 and the list's size, so 0 gives one element and 5 gives
    // three. Only an empty list gives none.
    EXPECT_EQ(ArrayExtension::RandomObjects(list, 0).size(), 1u);
    EXPECT_TRUE(std::ranges::is_permutation(ArrayExtension::RandomObjects(list, 5), list));
    EXPECT_TRUE(ArrayExtension::RandomObjects(Ints(), 3).empty());
}

TEST(Collections, ListEditsClampAndRefuseDuplicates)
{
    Ints list{1, 2};
    // Index 10 is clamped to the end and -4 to the front. The third call is refused because 3 is
    // already present.
    EXPECT_TRUE(ArrayExtension::InsertExclusive(list, 10, 3));
    EXPECT_TRUE(ArrayExtension::InsertExclusive(list, -4, 0));
    EXPECT_FALSE(ArrayExtension::InsertExclusive(list, 1, 3));
    EXPECT_EQ(list, (Ints{0, 1, 2, 3}));

    EXPECT_EQ(ArrayExtension::RemoveAt(list, 4), list);
    // Keeps what is in only one of the lists. The shared 2 disappears, while both copies of 1
    // stay.
    EXPECT_EQ(ArrayExtension::Diff(Ints{1, 1, 2}, Ints{2, 3}), (Ints{1, 1, 3}));
    // With true a list that is already long enough is kept. With false the length must match
    // exactly, so a list of four is replaced by three zeros.
    EXPECT_EQ(ArrayExtension::EnsureLength(list, 3, true), list);
    EXPECT_EQ(ArrayExtension::EnsureLength(list, 3, false), Ints(3));
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(std::set{5, 6}, -1), 0);

    EXPECT_EQ(ListExtensions::Dequeue(list), 0);
    list.clear();
    EXPECT_EQ(ListExtensions::Last(list), 0);
    // Dequeue throws on an empty list, unlike Last, which gives the default value.
    EXPECT_THROW(ListExtensions::Dequeue(list), std::out_of_range);
}

TEST(Collections, AGridIsFilledColumnByColumn)
{
    std::vector<Ints> grid(2, Ints(3));
    int next = 0;
    // The inner index moves slowest: 0 goes to grid[0][0], 1 to grid[1][0] and 2 to grid[0][1].
    ArrayExtension::FillWith(grid, [&next] { return next++; });
    EXPECT_EQ(grid, (std::vector<Ints>{{0, 2, 4}, {1, 3, 5}}));
}

TEST(Collections, StackRandomizerAvoidsItsRecentDraws)
{
    // Draws come from 10, 11 and 12. Avoiding more than the last two would leave nothing to pick,
    // so three neighbouring draws must always hold all three values.
    StackRandomizer randomizer(10, 3, 5);
    Ints draws;
    ArrayExtension::InitWith(
        draws, [&] { return randomizer.GetRandomIndex(); }, 30);
    for (std::size_t i = 2; i < draws.size(); ++i)
        EXPECT_EQ((std::set{draws[i - 2], draws[i - 1], draws[i]}), (std::set{10, 11, 12}));
    EXPECT_THROW(StackRandomizer(0, 0).GetRandomIndex(), std::out_of_range);
}

TEST(Polynomials, CubicsGiveEveryRealRootOnce)
{
    // Coefficients run from the highest power down: this is (x - 1)(x - 2)(x - 3). The expected
    // order is the solver's own, not a sorted one.
    ExpectRoots(CubicFunction::Solutions(1, -6, 11, -6), {1, 3, 2});
    ExpectRoots(CubicFunction::Solutions(1, 0, 0, -8), {2});
    // Equals (x - 2)(x + 1)^2, so the double root -1 must be listed once. The next line mirrors
    // it.
    ExpectRoots(CubicFunction::Solutions(1, 0, -3, -2), {2, -1});
    ExpectRoots(CubicFunction::Solutions(1, 0, -3, 2), {-2, 1});
    // Twice (x - 3)(x - 2)^2, which shows that the leading coefficient is divided out.
    ExpectRoots(CubicFunction::Solutions(2, -14, 32, -24), {3, 2});
    ExpectRoots(CubicFunction::Solutions(1, -3, 3, -1), {1});
}

TEST(Polynomials, QuarticsGiveFourRoots)
{
    // The roots are those of x^4 - 5x^2 + 4, so the leading 7 has no influence here. Unlike the
    // cubic solver, this one works as if the first coefficient were 1.
    ExpectRoots(QuadraticFunction::Solutions(7, 0, -5, 0, 4), {2, -2, 1, -1});
    ExpectRoots(QuadraticFunction::Solutions(1, -10, 35, -50, 24), {4, 1, 3, 2});

    std::vector<float> roots = QuadraticFunction::Solutions(1, -11, 41, -61, 30);
    std::ranges::sort(roots);
    ExpectRoots(roots, {1, 2, 3, 5});
}

TEST(Geometry, CurvesLeaveOutTheirStartAndBendToTheRight)
{
    const Vec3 start(0, 0, 5);
    const Vec3 end(2, 0, 5);
    EXPECT_EQ(Bezier::GetLinearCurve(start, end, 2), (std::vector<Vec3>{{1, 0, 5}, end}));
    // Travelling along +x, the right-hand side is -y. A bend of 1 therefore equals the vector {1,
    // -1, 0}: half the way along and one unit to the right.
    EXPECT_EQ(Bezier::GetQuadraticCurve(start, end, 1.0f, 4), Bezier::GetQuadraticCurve(start, end, {1, -1, 0}, 4));
    EXPECT_EQ(Bezier::GetCubicCurve(start, end, kUp, kUp, 3), Bezier::GetQuadraticCurve(start, end, kUp, 3));
    // This line runs along z only, so it has no sideways direction in the xy plane, and the bend
    // leaves it straight.
    EXPECT_EQ(Bezier::GetQuadraticCurve(start, Vec3(0), 1.0f, 2), Bezier::GetLinearCurve(start, Vec3(0), 2));
}

TEST(Geometry, SmallNumericRules)
{
    EXPECT_FLOAT_EQ(NumericExtension::Cut(3.14159f, 2), 3.14f);
    // Cuts towards zero; rounding down would give -3.
    EXPECT_EQ(NumericExtension::Cut(-2.5f, 0), -2);
    // In C++ -3 % 2 is -1, so a comparison of the remainder with 1 would miss negative odd
    // numbers.
    EXPECT_TRUE(NumericExtension::IsOdd(-3));
    EXPECT_FALSE(VectorExtension::CompareTo(kUp, kUp, 0));
    // The centre (1, 2) stays put while the size doubles to 4 by 8, so the corner moves to (-1,
    // -2).
    EXPECT_EQ(RectExtension::ScaleSizeBy({0, 0, 2, 4}, 2), (Rect{-1, -2, 4, 8}));
    EXPECT_EQ(Vector2i(Vector2i(3, -7).ToString()), Vector2i(3, -7));
    // A part that is not a number becomes 0 on its own, but a wrong number of parts discards the
    // whole vector.
    EXPECT_EQ(Vector2i("a 4"), Vector2i(0, 4));
    EXPECT_EQ(Vector2i("1 2 3"), Vector2i::zero);
}

TEST(Colours, PackAndConvert)
{
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(ColorExtension::ToHex({1, 0, 0.5f, 1}), "#FF0080FF");
    // Alpha takes the highest byte, followed by red, green and blue.
    EXPECT_EQ(Color32Extension::ToInt({1, 2, 3, 4}), 0x04010203);
    EXPECT_EQ(Color32Extension::ToColor32(0x04010203), (Color32{1, 2, 3, 4}));
    // Channels are clamped instead of wrapping, so 250 + 10 stops at 255. Alpha is left alone.
    EXPECT_EQ(Color32Extension::Shift({250, 5, 100, 7}, 10), (Color32{255, 15, 110, 7}));
    EXPECT_EQ(ColorExtension::GetHue({0, 1, 0}), 120);
    EXPECT_EQ(ColorExtension::GetHue({0, 0, 1}), 240);
    EXPECT_EQ(ColorExtension::GetHue({1, 0, 1}), 300);
    EXPECT_EQ(ColorExtension::GetHue({0.5f, 0.5f, 0.5f}), 0);
    // Saturation is relative to lightness: 0.2 / (2 - 0.9 - 0.7) = 0.5. Dividing by the maximum
    // would give about 0.22.
    EXPECT_FLOAT_EQ(ColorExtension::GetSaturation({0.9f, 0.7f, 0.7f}), 0.5f);
}

TEST(Text, LongNumbersAreCutNotRounded)
{
    // At most one decimal is kept, and it goes when it is zero or the whole part has three digits.
    // Millions are the largest unit, hence 1234M. A comma separates digit runs, so "1,234" holds
    // no run long enough to shorten.
    const TextCases cases{{"999", "999"},        {"1034", "1k"},
                          {"1299", "1.2k"},      {"-12345", "-12.3k"},
                          {"123456", "123k"},    {"1000000", "1M"},
                          {"12345678", "12.3M"}, {"1234567890", "1234M"},
                          {"1,234", "1,234"},    {"Coins: 25000 / 1500", "Coins: 25k / 1.5k"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StringExtension::GetShortNumberForm(text), expected);
}

TEST(Text, FiltersCountCharactersNotBytes)
{
    const auto isDash = [](char32_t c) { return c == '-'; };
    // é takes two bytes in UTF-8, so a byte index would be 2 here.
    EXPECT_EQ(StringExtension::IndexOf("é-ü-", isDash), 1);
    EXPECT_EQ(StringExtension::LastIndexOf("é-ü-", isDash), 3);
    EXPECT_EQ(StringExtension::LastIndexOf("é", isDash), -1);
    EXPECT_EQ(StringExtension::RemoveChars("aéè", U'é'), "aè");
    EXPECT_EQ(StringExtension::RemoveCharsControl("é\t\r\n"), "é\n");
    EXPECT_EQ(StringExtension::PascalToSnakeCase("ABTest"), "a_b_test");
    EXPECT_EQ(StringExtension::PascalToSnakeCase("ÜberÉté"), "über_été");
    // The first byte announces a three-byte character that never follows. Only that byte may be
    // passed over, or the first dash would survive. The expected literal is split because the a
    // would otherwise be read as part of the hex escape.
    EXPECT_EQ(StringExtension::RemoveChars("\xE2-a-", '-'), "\xE2"
                                                            "a")
        << "a broken sequence hides nothing after it";
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("a-b-c", "-", "+"), "a-b+c");
}

TEST(Text, ParsersTakeOnlyWholeNumbers)
{
    EXPECT_EQ(StringExtension::ParseInt(" +42 ", 7), 42);
    for (const char* bad : {"", " ", "4.2", "+-1", "99999999999"})
        EXPECT_EQ(StringExtension::ParseInt(bad, 7), 7) << bad;
    // One more than the type can hold gives the default instead of wrapping to 0.
    EXPECT_EQ(StringExtension::ParseUShort("65536", 1), 1);
    EXPECT_EQ(StringExtension::ParseFloat("-1,250.5e1", 0), -12505);

    // Parts compare as numbers, so 9 is below 10; as text the order would be reversed.
    EXPECT_LT(BaseExtension::ToVersion("1.9"), BaseExtension::ToVersion("1.10.0"));
    for (const char* bad : {"1", "1.", "1.-2", "1.2.3.4.5"})
        EXPECT_THROW(BaseExtension::ToVersion(bad), FormatError) << bad;
}

TEST(Text, ClocksDropOrFoldTheLargerUnits)
{
    // One day, 2 hours, 3 minutes and 4 seconds. The first format drops the day, the timer also
    // folds hours into minutes (2 * 60 + 3 = 123), and the short form folds the day into 26 hours.
    const TimeSpan span = TimeSpan::FromSeconds(26 * 3600 + 3 * 60 + 4);
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(span), "02:03:04");
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(-span), "00:00:00");
    EXPECT_EQ(TimeSpanExtension::ToTimerString(span), "123:04");
    EXPECT_EQ(TimeSpanExtension::ToShortTimeString(span), "26:03:04");
    EXPECT_EQ(TimeSpanExtension::ToTimerString(TimeSpan::FromSeconds(-65)), "-01:-05");
}

TEST(Csv, SplitsLinesAndGrids)
{
    EXPECT_EQ(CSVReader::SplitCsvLine(""), Texts());
    EXPECT_EQ(CSVReader::SplitCsvLine(",a,,b"), (Texts{"", "a", "", "b"}));
    // A comma at the very end does not open another cell but stays in the last one.
    EXPECT_EQ(CSVReader::SplitCsvLine("a,b,"), (Texts{"a", "b,"}));

    // The outer index of the grid is the column. The marked line is left out, so "c" directly
    // follows "a". Lines are cut at the newline only, which keeps the carriage return, and each
    // column ends with a spare empty cell.
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid("a,b\r\nx [@comment],y,z\nc");
    EXPECT_EQ(grid, (CSVReader::Grid{{"a", "c", {}}, {"b\r", {}, {}}, {{}, {}, {}}}));
}

TEST(Csv, AnyCellSurvivesItsEncoding)
{
    // Quotes are doubled and each comma is wrapped in quotes of its own; the cell as a whole is
    // not quoted.
    EXPECT_EQ(CSVReader::GetJsonStringWithCsvFormat(R"("a",,)"), R"(""a""","",")");

    RandomGenerator random(1);
    for (int round = 0; round < 5000; ++round) {
        // The middle cell always ends in a comma to test the encoding at a boundary. The fixed
        // last cell keeps the line from ending in a separator, which would not be split off.
        const Texts cells{RandomText(random, "\",a", 6), RandomText(random, "\",a", 6) + ",", "end"};
        Texts encoded;
        std::ranges::transform(cells, std::back_inserter(encoded), CSVReader::GetJsonStringWithCsvFormat);
        ASSERT_EQ(CSVReader::SplitCsvLine(fmt::format("{}", fmt::join(encoded, ","))), cells);
    }
}

TEST(Csv, GarbageGivesARectangularGrid)
{
    using namespace std::string_view_literals;
    RandomGenerator random(2);
    for (int round = 0; round < 20'000; ++round) {
        // The sv suffix keeps the characters after the embedded zero, where a plain C string would
        // end.
        const std::string text = RandomText(random, "\"\",,\n\r[@]a\0\xff"sv, 40);
        const CSVReader::Grid grid = CSVReader::SplitCsvGrid(text);
        for (const auto& column : grid)
            ASSERT_EQ(std::ssize(column), std::ranges::count(text, '\n') + 2);
    }
}

TEST(Csv, SavingReportsFailure)
{
    const auto path = Files::DataFolder() / "table.csv";
    std::filesystem::create_directories(path.parent_path());
    CSVReader::SaveCSV({{"b", "1"}, {"a", "2"}}, path);
    EXPECT_EQ(Files::Read(path), "b,1\na,2\n");
    // table.csv is now a file, so nothing can be created beneath it and opening the target has to
    // fail.
    EXPECT_THROW(CSVReader::SaveCSV({}, path / "below"), std::ios_base::failure);
}

TEST(Paths, RulesAtTheEnds)
{
    // Only the last dot counts, and a path without one gives an empty string instead of the path
    // itself.
    for (const auto& [path, expected] : TextCases{{"a.b", "a"}, {".b", ""}, {"ab.", ""}, {"a", ""}, {"a.b.", "a"}})
        EXPECT_EQ(PathUtils::RemovePathExtension(path), expected) << path;
    // The file prefix is not added when the path already contains it, even in the middle.
    EXPECT_EQ(PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix("x/file://y")), "jar:x/file://y");
    EXPECT_EQ(PathUtils::ValidatePathSeparators("/a\\\\b//c/"), "a/b/c");

    using enum PathUtils::PathPatternType;
    EXPECT_TRUE(PathUtils::FindPathByPattern("settings\\Sdks.*", File).ends_with("/settings/Sdks.json"));
    // A pattern must match whole folder names, so the tail of "settings" finds nothing.
    EXPECT_EQ(PathUtils::FindPathByPattern("tings/Sdks.json", File), "");
    EXPECT_EQ(PathUtils::FindPathByPattern("Sdks.json", Directory), "");
}

// Returns the assertion that check throws, or nothing when it passes; other exceptions escape to
// the test. The function pointer parameter limits callers to lambdas without captures.
std::optional<AssertionException> Failure(void (*check)())
{
    try {
        check();
        return std::nullopt;
    } catch (const AssertionException& failure) {
        return failure;
    }
}

TEST(Assertions, SayWhatWasExpectedAndHideTheirOwnFrames)
{
    EXPECT_FALSE(Failure([] { Assert::AreEquals(3, 3); }));
    EXPECT_STREQ(Failure([] { Assert::IsTrue(false, "x"); })->what(), "x");
    EXPECT_STREQ(Failure([] { Assert::IsNull(std::optional(5)); })->what(),
                 "Assertion exception.\nExpected: 'null'\nBut was: '5'");

    const auto failure = Failure([] { Assert::AreEquals(3, 4); });
    // The first argument is the actual value and the second the expected one.
    EXPECT_STREQ(failure->what(), "Assertion exception.\nExpected: '4'\nBut was: '3'");
    const auto lines = std::ranges::count(failure->StackTrace(), '\n');
    EXPECT_GT(lines, 0);
    // The text has fewer lines than there are recorded frames, because the assertion's own frames
    // are left out of it.
    EXPECT_LT(lines, std::ssize(failure->Frames()));
}

TEST(EnumAttribute, AnEmptyListKeepsTheEarlierChoices)
{
    // Static because the lambda becomes a plain function pointer and cannot capture a local.
    static Ints source{1, 2};
    EnumAttribute attribute(+[] { return source; });
    source.clear();
    // source is already empty here, so 1 and 2 must have been remembered when the attribute was
    // constructed. A list with content replaces them.
    EXPECT_EQ(attribute.ListForEnum(), (Texts{"1", "2"}));
    source = {3};
    EXPECT_EQ(attribute.ListForEnum(), Texts{"3"});
    EXPECT_FALSE(EnumAttribute(Ints()).ListForEnum());
}

} // namespace
} // namespace framework::core
