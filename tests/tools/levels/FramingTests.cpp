#include "platform/storage/TemporaryFolder.h"
#include "tools/levels/Checks.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::HasSubstr;

/// A level whose opening view stands still while a crate drops, before anyone walks: at 9:21 and 33 deep, that view
/// ended just above the car, which stood under the banner.
constexpr std::string_view kLevel = R"({
  "name": "Test", "idea": "Test", "depth": DEPTH, "cell": 4.5,
  "rock": [
    {"poly": [[3.5, -15], [8, -15], [8, -18.3], [12, -18.3], [12, -15], [14.5, -15], [14.5, -17], [13, -19.5],
              [7, -19.5], [3.5, -16.5]]},
    {"poly": [[6.8, -4], [8.55, -2.5], [8.55, -11.5], [6.8, -11.5]]},
    {"poly": [[11.45, 0.3], [18, 0.3], [18, -9.5], [15, -11.5], [11.45, -11.5]]}
  ],
  "holes": [{"box": [7.5, -15, 17.5, -11.5]}, {"box": [8, -18.3, 12, -11.5]}],
  "objects": [
    {"kind": "spikes", "at": [10, -18.3], "width": 4},
    {"kind": "box", "at": [10, -10], "size": "L"},
    {"kind": "prisoner", "at": [4.5, -9]},
    {"kind": "prisoner", "at": [12.5, -25]}
  ],
  "solution": [
    {"path": [[9.2, -12.8], [10, -9.5], [10.8, -12.8]]},
    {"wait": 0.8, "path": [[4.5, -0.8], [4.3, -7]]},
    {"after": [5, -9], "wait": 1.2, "path": [[5, -8.5], [5, -13.4], [8, -13.4]], "seconds": 0.4},
    {"after": [16.5, -15], "wait": 0.5, "path": [[16.3, -14.5], [16.2, -19], [12.3, -23.5]]},
    {"after": [12.5, -25], "wait": 0.7, "path": [[13.2, -24.5], [13, -ROAD]]}
  ]
})";

/// Runs the framing check at 9:21 on that level with its road at `depth`.
tools::JobResult CheckTallFraming(int depth)
{
    std::string text(kLevel);
    text.replace(text.find("DEPTH"), 5, std::to_string(depth));
    text.replace(text.find("ROAD"), 4, std::to_string(depth - 5));
    const platform::TemporaryFolder folder;
    // The banner shows from the third level on.
    const auto path = folder.Path() / "common" / "013.json";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    for (const tools::Check& check : tools::ChecksFor(path, {}))
        if (check.name.starts_with("at 9:21"))
            return check.job();
    throw std::logic_error("no framing check at 9:21");
}

TEST(FramingCheck, AViewAtRestWithTheCarUnderTheBannerFails)
{
    const tools::JobResult result = CheckTallFraming(33);
    EXPECT_FALSE(result.passed);
    EXPECT_THAT(result.text, HasSubstr("the banner covers"));
}

TEST(FramingCheck, AViewThatLeavesTheCarOutOrShowsItWholePasses)
{
    const tools::JobResult result = CheckTallFraming(38);
    EXPECT_TRUE(result.passed) << result.text;
}

} // namespace
