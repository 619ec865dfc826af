/*
 * Feeds broken field lists to the level reader and checks that each error leads with the file and
 * the path of the field at fault, then loads a sound level and measures by ray where its surfaces
 * lie. ErrorOf puts a name and an idea around each fragment, so the table holds just the fields
 * under test.
 */
#include "content/level/LevelFile.h"

#include "platform/physics2d/Physics2D.h"
#include "tests/game/level/characters/Breakout.h"

using namespace content;

namespace {

std::string ErrorOf(std::string_view fields)
{
    try {
        // A fragment of "cell": 5 becomes {"name": "N", "idea": "I", "cell": 5}. Exceptions other
        // than AssetError are not caught and fail the test.
        LevelFile::Read(DataNode::Parse(fmt::format(R"({{"name": "N", "idea": "I", {}}})", fields), "bad.json"),
                        level::LevelCategoryType::Common);
    } catch (const AssetError& error) {
        return error.what();
    }
    // Lacks the file prefix, so a fragment that is read without complaint fails the check instead
    // of passing it.
    return "no error";
}

TEST(LevelFile, AMistakeIsReportedWithTheFileAndTheField)
{
    // Pairs of a fragment and the path it must be reported under. Indices count from zero: the
    // second hole, a tunnel with a single point, is holes[1].tunnel. A missing field is reported
    // by its own name, as depth is in the first pair.
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {R"("cell": 5)", "depth"},
        {R"("depth": 3)", "depth"},
        {R"("depth": 20, "dept": 1)", "dept"},
        {R"("depth": 20, "car": 17)", "car"},
        {R"("depth": 20, "rock": [{"box": [1, 2, 3]}])", "rock[0].box"},
        {R"("depth": 20, "rock": [{"box": [1, 2, 1, 5]}])", "rock[0].box"},
        {R"("depth": 20, "rock": [{"ledge": [[5, -1], [2, -1]]}])", "rock[0].ledge"},
        {R"("depth": 20, "holes": [{"circle": [1, 1, 1]}, {"tunnel": [[1, 1]]}])", "holes[1].tunnel"},
        {R"("depth": 20, "objects": [{"kind": "dragon", "at": [1, -1]}])", "objects[0].kind"},
        {R"("depth": 20, "objects": [{"kind": "key", "at": [40, -1]}])", "objects[0].at"},
        {R"("depth": 20, "objects": [{"kind": "key", "at": [4, -1], "width": 2}])", "objects[0].width"},
        {R"("depth": 20, "objects": [{"kind": "key", "at": [4, -1]}], "device": "fan")", "device"},
        {R"("depth": 20, "solution": [{"path": []}])", "solution[0].path"},
    };
    // The colon after the field makes the match exact; without it, "dept" would also accept an
    // error about "depth".
    for (const auto& [fields, field] : mistakes)
        EXPECT_TRUE(ErrorOf(fields).starts_with("bad.json: " + field + ": ")) << fields << " gave " << ErrorOf(fields);
}

TEST(LevelFile, TheSurfaceAndTheFloorsOfRoomsAreExactlyWhereTheFileSays)
{
    tests::Breakout game(R"("depth": 30.3, "holes": [{"box": [2, -7.5, 8, -4]}, {"box": [10, -13, 16, -9]}])");
    const auto floorUnder = [](Vec2 point) {
        return Physics2D::Raycast(point, {0, -1}, 40, {Layers::Mask(Layers::kGround)}).value().point.y;
    };
    // The first ray starts above the ground, the other two inside the boxes, so these meet the
    // floors at -7.5 and -13 and not the surface.
    EXPECT_NEAR(floorUnder({12, 2}), 0, 0.02f);
    EXPECT_NEAR(floorUnder({5, -5}), -7.5f, 0.02f);
    EXPECT_NEAR(floorUnder({11, -11}), -13, 0.02f);
}

} // namespace
