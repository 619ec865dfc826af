#include "game/level/digging/MarchingSquares.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace game;
using namespace game::level;

namespace {

struct Geometry {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<std::vector<int>> outlines;
};

Geometry Build(const DensityMap& map, MarchingSquares& squares)
{
    Geometry geometry;
    squares.Build(map, geometry.vertices, geometry.triangles);
    for (int i = 0; i < squares.OutlineCount(); ++i)
        geometry.outlines.emplace_back(squares.Outline(i).begin(), squares.Outline(i).end());
    return geometry;
}

Geometry Build(const DensityMap& map)
{
    MarchingSquares squares;
    return Build(map, squares);
}

/// The definition, with no thought for speed: an outline edge is one that a single triangle uses.
class PlainSquares {
public:
    explicit PlainSquares(const DensityMap& map) : map_(map)
    {
        for (int x = 0; x + 1 < map.Width(); ++x)
            for (int y = 0; y + 1 < map.Height(); ++y)
                Triangulate(x, y);
        for (int first = 0; first < std::ssize(geometry.vertices); ++first) {
            if (checked_.contains(first) || Next(first) < 0)
                continue;
            auto& outline = geometry.outlines.emplace_back();
            for (int vertex = first; vertex >= 0; vertex = Next(vertex)) {
                outline.push_back(vertex);
                checked_.insert(vertex);
            }
            outline.push_back(first);
        }
    }

    Geometry geometry;

private:
    void Triangulate(int x, int y)
    {
        // Points are named as on a telephone keypad: 1 is the top left corner, 2 the crossing on the top edge.
        static const std::array<std::string, 16> kPoints{"",     "874",   "698",   "6974", "236",    "236874",
                                                         "2398", "23974", "124",   "1287", "126984", "12697",
                                                         "1364", "13687", "13984", "1397"};
        const auto isSolid = [&](int column, int row) { return map_.At(column, row) >= 0.7f; };
        std::vector<int> indices;
        for (const char key :
             kPoints[8 * isSolid(x, y + 1) + 4 * isSolid(x + 1, y + 1) + 2 * isSolid(x + 1, y) + isSolid(x, y)])
            indices.push_back(Vertex(2 * x + (key - '1') % 3, 2 * y + 2 - (key - '1') / 3));
        for (size_t i = 2; i < indices.size(); ++i) {
            const std::array triangle{indices[0], indices[i - 1], indices[i]};
            for (const int corner : triangle) {
                geometry.triangles.push_back(corner);
                trianglesOf_[corner].push_back(triangle);
            }
        }
    }

    /// In half steps: an odd coordinate is a crossing between two nodes.
    int Vertex(int halfX, int halfY)
    {
        const auto [entry, isNew] = indices_.emplace(std::pair(halfX, halfY), geometry.vertices.size());
        if (isNew) {
            const float from = map_.At(halfX / 2, halfY / 2);
            const float to = map_.At((halfX + 1) / 2, (halfY + 1) / 2);
            const Vec2 node = Vec2(halfX / 2, halfY / 2) + Vec2(halfX % 2, halfY % 2) * InverseLerp(from, to, 0.7f);
            geometry.vertices.emplace_back((node - Vec2(map_.Width() - 1, map_.Height() - 1) / 2.0f) * map_.Spacing(),
                                           0);
        }
        return entry->second;
    }

    int Next(int vertex)
    {
        const auto& triangles = trianglesOf_[vertex];
        for (const auto& triangle : triangles) {
            for (const int other : triangle) {
                const auto hasOther = [&](const auto& corners) { return std::ranges::count(corners, other) > 0; };
                if (other != vertex && !checked_.contains(other) && std::ranges::count_if(triangles, hasOther) == 1)
                    return other;
            }
        }
        return -1;
    }

    const DensityMap& map_;
    std::map<std::pair<int, int>, int> indices_;
    std::map<int, std::vector<std::array<int, 3>>> trianglesOf_;
    std::set<int> checked_;
};

TEST(MarchingSquares, AgreesWithThePlainDefinitionAsTheGroundIsDugAway)
{
    RandomGenerator random(7);
    DensityMap map(23, 31, 0.5f);
    MarchingSquares squares;
    size_t mostOutlines = 0;
    for (int cut = 0; cut < 400; ++cut) {
        // Holes about the size of a square make saddles and islands.
        map.CutCircle({random.Range(-1.0f, 12.0f), random.Range(-1.0f, 16.0f)}, random.Range(0.2f, 1.1f));
        const Geometry actual = Build(map, squares);
        const Geometry expected = PlainSquares(map).geometry;

        ASSERT_EQ(actual.triangles, expected.triangles) << "after cut " << cut;
        ASSERT_EQ(actual.outlines, expected.outlines) << "after cut " << cut;
        ASSERT_EQ(actual.vertices.size(), expected.vertices.size());
        for (size_t i = 0; i < actual.vertices.size(); ++i)
            ASSERT_LT(glm::distance(actual.vertices[i], expected.vertices[i]), 1e-4f);
        mostOutlines = std::max(mostOutlines, actual.outlines.size());
    }
    EXPECT_GT(mostOutlines, 10u);
}

TEST(MarchingSquares, FreshGroundHasOneOutlineAndAHoleAddsItsRim)
{
    DensityMap map(21, 21, 1);
    const Geometry fresh = Build(map);
    ASSERT_EQ(fresh.outlines.size(), 1u);
    for (const int vertex : fresh.outlines[0])
        EXPECT_NEAR(std::max(std::abs(fresh.vertices[vertex].x), std::abs(fresh.vertices[vertex].y)), 9.6f, 1e-4f);

    map.CutCircle({10, 10}, 5);
    const Geometry holed = Build(map);
    ASSERT_EQ(holed.outlines.size(), 2u);
    for (const int vertex : holed.outlines[1])
        EXPECT_NEAR(glm::length(holed.vertices[vertex]), 3.5f, 0.05f);

    map.CutCircle({10, 10}, 100);
    EXPECT_TRUE(Build(map).vertices.empty());
    EXPECT_TRUE(Build(map).outlines.empty());
}

TEST(DensityMap, CircleCutsReachEveryNodeInsideAndOnlyLower)
{
    RandomGenerator random(3);
    DensityMap map(12, 9, 0.4f);
    for (int cut = 0; cut < 60; ++cut) {
        const DensityMap before = map;
        const Vec2 centre(random.Range(-3.0f, 8.0f), random.Range(-3.0f, 7.0f));
        const float radius = random.Range(0.1f, 2.0f);
        map.CutCircle(centre, radius);
        for (int column = 0; column < map.Width(); ++column)
            for (int row = 0; row < map.Height(); ++row)
                ASSERT_FLOAT_EQ(
                    map.At(column, row),
                    std::min(before.At(column, row), glm::distance(centre, Vec2(column, row) * 0.4f) / radius));
        EXPECT_FALSE(map.CutCircle(centre, radius / 2));
    }
    EXPECT_FALSE(map.CutCircle({2, 2}, 0));
}

TEST(DensityMap, AQuadClearsItsNodesEdgesIncluded)
{
    DensityMap map(9, 9, 1);
    map.CutQuad({4, 6}, {6, 4}, {4, 2}, {2, 4});
    for (int column = 1; column < 8; ++column)
        for (int row = 1; row < 8; ++row)
            EXPECT_EQ(map.At(column, row), std::abs(column - 4) + std::abs(row - 4) <= 2 ? 0 : 1)
                << column << ", " << row;
}

} // namespace
