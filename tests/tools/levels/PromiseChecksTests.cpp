/*
 * Builds small levels as JSON, runs the first promise check on each and matches the text it
 * reports. Check writes the level into a temporary folder, adds a solution that digs down at x =
 * 5, and runs the job at once. The tests differ in the level's fields and in where that path goes
 * after (5, -6).
 */
#include "platform/storage/TemporaryFolder.h"
#include "tools/levels/PromiseChecks.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs the promise checks on a common level made of the given fields, whose solution drops from the cell to `to`.
tools::JobResult Check(std::string_view fields, std::string_view to)
{
    const platform::TemporaryFolder folder;
    const auto path = folder.Path() / "common" / "level.json";
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed before the checks read it. The
    // fields go in without a trailing comma, as one is added after them.
    std::ofstream(path) << R"({"name": "Test", "idea": "Test", "depth": 24, )" << fields
                        << R"(, "solution": [{"path": [[5, -0.8], [5, -6], )" << to << "]}]}";
    // The job runs before the folder goes out of scope; at() throws if the level yields no check.
    return tools::PromiseChecksFor(path).at(0).job();
}

TEST(PromiseChecks, ABombBehindAChestAndASignOrWaterWithoutItsFloorAreFound)
{
    const tools::JobResult result = Check(R"("objects": [{"kind": "treasure", "at": [12, -6]},
                                                         {"kind": "bomb", "at": [12.3, -7.2], "room": false},
                                                         {"kind": "changer", "at": [5, -3], "room": false},
                                                         {"kind": "water", "at": [5, -12], "width": 4, "depth": 2},
                                                         {"kind": "water", "at": [14, -14], "width": 4, "depth": 2},
                                                         {"kind": "water", "at": [14, -21], "width": 4, "depth": 2}],
                                             "holes": [{"box": [12.5, -24, 15.5, -23]}])",
                                          "[5, -20]");
    EXPECT_FALSE(result.passed);
    EXPECT_THAT(result.text, HasSubstr("the treasure of (12.0, -6.0) and the bomb of (12.3, -7.2) hide each other"));
    EXPECT_THAT(result.text, HasSubstr("the Sign of the changer of (5.0, -3.0) is left hanging"));
    // The water is 2 deep from y = -12, so its floor is at -14 and the hole is reported 0.1 below
    // that.
    EXPECT_THAT(result.text, HasSubstr("the water of (5.0, -12.0) is left over a hole at (4.0, -14.1), which the "
                                       "solution dug"));
    EXPECT_THAT(result.text, Not(HasSubstr("the water of (14.0, -14.0)"))) << "nobody dug near it";
    EXPECT_THAT(result.text, HasSubstr("the water of (14.0, -21.0) is left over a hole at (12.5, -23.1), which the "
                                       "level is built with"));
}

constexpr std::string_view kTrampoline =
    R"("device": "trampoline", "objects": [{"kind": "trampoline", "at": [10, -12], "height": 5}])";

TEST(PromiseChecks, ASolutionThatGoesPastTheLevelsDeviceFails)
{
    const tools::JobResult result = Check(kTrampoline, "[5, -20]");
    EXPECT_FALSE(result.passed);
    EXPECT_THAT(result.text, HasSubstr("the solution uses no trampoline"));
}

TEST(PromiseChecks, ASolutionThatBouncesOnTheLevelsTrampolinePasses)
{
    const tools::JobResult result = Check(kTrampoline, "[8.5, -10.8]");
    EXPECT_TRUE(result.passed) << result.text;
}

// The objects array is left open, so each test must close it and may add objects first.
constexpr std::string_view kBomb = R"("device": "bomb", "objects": [{"kind": "bomb", "at": [9, -12]})";

TEST(PromiseChecks, ABombThatThePrisonersLightUsesIt)
{
    // The path turns at (5, -12) and runs level through the bomb at x = 9. Only the text is
    // matched, so other complaints do not matter.
    const tools::JobResult result = Check(std::string(kBomb) + "]", "[5, -12], [12, -12]");
    EXPECT_THAT(result.text, Not(HasSubstr("uses no bomb")));
}

TEST(PromiseChecks, ABombThatALaserLightsWithNobodyNearDoesNotUseIt)
{
    // The hole holds both bomb and laser, and its left edge at x = 8 is 3 from the path.
    const tools::JobResult result =
        Check(std::string(kBomb) +
                  R"(, {"kind": "laser", "at": [16, -11.6], "length": 7}], "holes": [{"box": [8, -13, 17, -10]}])",
              "[5, -20]");
    EXPECT_THAT(result.text, HasSubstr("the solution uses no bomb"));
}

} // namespace
