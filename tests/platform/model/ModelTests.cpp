/*
 * Builds meshes from short lines of text and checks their geometry, bones, colours and error
 * messages. Read takes JSON text all the way to a finished mesh, and ReadLine puts a single line
 * into the list that Read expects. The tests then look at the mesh's plain arrays, in which three
 * entries of triangles in a row index the corners of one triangle.
 */
#include "platform/model/ModelText.h"
#include "platform/model/Outline.h"
#include "platform/model/Primitives.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

MeshPtr Read(const std::string& shapes, const ModelVocabulary& vocabulary = {})
{
    return ReadModel(DataNode::Parse(shapes, "toy.json"), vocabulary).Build();
}

MeshPtr ReadLine(const std::string& line)
{
    return Read("[\"" + line + "\"]");
}

/// Comes out right only for a closed surface whose triangles all face outwards. It is measured from a point away from
/// the shapes, so that no missing face can hide by passing through it.
float Volume(const Mesh& mesh)
{
    // Adds up signed tetrahedra from that point to each triangle: those facing away from it count
    // as plus, the others as minus, and in a closed shape what lies outside cancels out.
    float volume = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.triangles[i + k]] - Vec3(3, 4, 5); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, ShapesAreClosedAndFaceOutwards)
{
    // A capsule's 4 is its full height: a ball of 4.19 and a cylinder of 6.28 make 10.47. A bevel
    // of 5 on a box of 2 is held to what fits and gives a ball of radius 1. The two L outlines run
    // in opposite directions, yet both have to face outwards; so does the box with a negative
    // scale, 2 in volume and 8 with its mirror images.
    const std::pair<std::string, float> cases[] = {
        {"box 1 2 3", 6},
        {"box 2 2 2 0.2", 7.8f},
        {"box 2 2 2 5 sides 32", 4.19f},
        {"sphere 1 sides 32", 4.19f},
        {"dome 1 sides 32", 2.09f},
        {"cylinder 1 2 0.05 sides 32", 6.28f},
        {"cone 1 3 sides 32", 3.14f},
        {"capsule 1 4 sides 32", 10.47f},
        {"torus 2 0.5 sides 32", 9.3f},
        {"tube 0.5 through 0 0 0, 0 0 2, 0 0 4 sides 32", 3.67f},
        {"extrude 2 through 0 0, 0 2, 1 2, 1 1, 2 1, 2 0", 6},
        {"extrude 2 0.02 through 0 0, 2 0, 2 1, 1 1, 1 2, 0 2", 6},
        {"box 1 1 1 scale -1 2 1 at 2 0 0 mirror x mirror z", 8},
        {"box 2 3 2 taper 0 0", 4},
        {"sphere 1 sides 32 stripes #ff0000 5 faceted", 4.19f},
        {"box 1 1 1 at 3 0 0 ring 3 repeat 2 0 2 0", 6},
    };
    for (const auto& [line, volume] : cases) {
        const MeshPtr mesh = ReadLine(line);
        EXPECT_NEAR(Volume(*mesh), volume, volume * 0.03f) << line;
        for (size_t i = 0; i < mesh->triangles.size(); i += 3) {
            const auto corner = [&](int k) { return mesh->vertices[mesh->triangles[i + k]]; };
            const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            const auto normal = [&](int k) { return mesh->normals[mesh->triangles[i + k]]; };
            // A triangle without area gives 0 and passes. The assertion leaves the whole test at
            // the first bad triangle, so later shapes go unchecked.
            ASSERT_GE(glm::dot(face, normal(0) + normal(1) + normal(2)), -1e-5f) << line;
        }
    }
}

TEST(Model, ABevelWiderThanATipLeavesTheHollowBesideItOpen)
{
    const Outline roof{{7.5f, 0.3f},   {30, 0.3f},    {30, -3},   {21.5f, -4}, {20.5f, -9},
                       {18.5f, -4.6f}, {9.5f, -4.2f}, {8.5f, -9}, {7.5f, -7}};
    const Mesh mesh = primitives::Extrusion(RoundedOutline(roof, 0.3f, 2), 2, 0.16f);
    float covered = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.triangles[i + k]]; };
        // The z part of the cross product is the area seen from the front, to which walls along z
        // add nothing. Front and back should cover the outline twice; a bevel that filled the
        // hollow would cover more.
        covered += std::abs(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z) / 2;
    }
    EXPECT_NEAR(covered, 2 * std::abs(SignedArea(roof)), 4);
}

TEST(Model, ScalesThenTurnsThenMovesWhateverTheOrderOfTheWords)
{
    // The scale makes the height of 2 into 6, which then lies along x from -3 to 3 and moves to 7
    // to 13. The cut takes away what is above z 0.
    const Bounds bounds = ReadLine("cone 1 2 at 10 0 0 along x scale 1 3 1 cut 0 0 1 sides 4")->LocalBounds();
    EXPECT_LT(glm::distance(bounds.min, Vec3(7, -1, -1)), 1e-4f);
    EXPECT_LT(glm::distance(bounds.max, Vec3(13, 1, 0)), 1e-4f);
}

TEST(Model, PartsTakeColoursAndMirrorImagesTakeTheOtherBone)
{
    ModelVocabulary vocabulary{.bones = {"Body", "LeftArm", "RightArm"}};
    vocabulary.AddColors(DataNode::Parse(R"({"cloth": "#0000ff"})", "colors.json"));
    vocabulary.AddParts(DataNode::Parse(R"({"sleeve": ["box 1 1 1 paint cloth*0.5 glowing"]})", "parts.json"));
    const MeshPtr mesh =
        Read(R"(["use sleeve with cloth #ff0000 at 2 0 0 bone RightArm mirror", "use sleeve"])", vocabulary);

    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        const float x = mesh->vertices[i].x;
        // The sleeve at x 2 is on RightArm, number 2, and its image at -2 on LeftArm, number 1.
        // The red given with the first use does not carry over to the second, which stays blue;
        // half of 255 rounds to 128.
        EXPECT_EQ(mesh->bones[i], x > 1 ? 2 : x < -1 ? 1 : 0);
        EXPECT_EQ(mesh->colors[i], (std::abs(x) > 1 ? Color32{128, 0, 0} : Color32{0, 0, 128}));
        EXPECT_TRUE(mesh->finishes[i].glowing);
    }
}

TEST(Model, ABrokenLineNamesItsFileAndItsFault)
{
    ModelVocabulary vocabulary;
    vocabulary.AddParts(DataNode::Parse(R"({"knot": ["use knot"]})", "toy.json"));
    const std::pair<std::string, std::string> cases[] = {
        {"blob 1", "'blob'"},          {"box 1 2", "ends too early"},       {"box 1 2 at 0 0 0", "'at'"},
        {"sphere 1 shiny", "'shiny'"}, {"sphere 1 paint mauve", "'mauve'"}, {"sphere 1 bone Tail", "'Tail'"},
        {"sphere 1 ring 0", "count"},  {"use knot", "inside itself"},
    };
    for (const auto& [line, fault] : cases) {
        try {
            Read("[\"" + line + "\"]", vocabulary);
            ADD_FAILURE() << line;
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find("toy.json"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
        }
    }
}

} // namespace
