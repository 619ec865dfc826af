/*
 * Reduces a grid square to a four-bit number that says which corners are solid, and turns that
 * into the triangles of its solid polygon. Vertices are shared through slots kept for two columns
 * of nodes, so a corner or crossing met again yields the index it already has. Polygon sides that
 * join two crossings are recorded as links, and once the last column is done the links are walked
 * to give the outlines. Outline indices refer to the vertex list given to the latest Build, so
 * they hold only while that list stays unchanged.
 */
#include "game/level/digging/MarchingSquares.h"

namespace game::level {
namespace {

/// A square's corners, then the crossings on its top, right, bottom and left edges.
enum Point { TL, TR, BR, BL, cT, cR, cB, cL };

// Only the first `count` points are meaningful; the rest are zero, which reads as TL.
struct Polygon {
    int count;
    std::array<Point, 6> points;
};

constexpr int kAllSolid = 15;

/// The solid part of a square, clockwise, by its solid corners: top left 8, top right 4, bottom right 2,
/// bottom left 1. Two solid corners on a diagonal stay joined.
constexpr std::array<Polygon, 16> kPolygons{{
    {0, {}},
    {3, {cB, BL, cL}},
    {3, {cR, BR, cB}},
    {4, {cR, BR, BL, cL}},
    {3, {cT, TR, cR}},
    {6, {cT, TR, cR, cB, BL, cL}},
    {4, {cT, TR, BR, cB}},
    {5, {cT, TR, BR, BL, cL}},
    {3, {TL, cT, cL}},
    {4, {TL, cT, cB, BL}},
    {6, {TL, cT, cR, BR, cB, cL}},
    {5, {TL, cT, cR, BR, BL}},
    {4, {TL, TR, cR, cL}},
    {5, {TL, TR, cR, cB, BL}},
    {5, {TL, TR, BR, cB, cL}},
    {4, {TL, TR, BR, BL}},
}};

bool IsCrossing(Point point)
{
    // Relies on the enum listing the four corners before the crossings.
    return point >= cT;
}

// An int rather than a bool, ready to be shifted into a configuration. A density exactly at the
// level counts as solid.
int IsSolid(float density)
{
    return density >= DensityMap::kIsoLevel;
}

float NodePosition(int index, int count, float spacing)
{
    // Centres the nodes on zero: five nodes at spacing 1 run from -2 to 2.
    return -count * spacing / 2 + index * spacing + spacing / 2;
}

} // namespace

/// One column of squares, between two columns of nodes.
struct MarchingSquares::Column {
    const float* left;
    const float* right;
    float leftX;
    float rightX;
    float spacing;
};

void MarchingSquares::Build(const DensityMap& map, std::vector<Vec3>& vertices, std::vector<int>& triangles)
{
    vertices_ = &vertices;
    triangles_ = &triangles;
    vertices.clear();
    triangles.clear();
    crossings_.clear();

    const float spacing = map.Spacing();
    rowPositions_.resize(map.Height());
    for (int row = 0; row < map.Height(); ++row)
        rowPositions_[row] = NodePosition(row, map.Height(), spacing);

    // A square shares vertices only with its neighbours, so two columns of nodes are all there is to remember.
    rightNodes_.assign(map.Height(), {});
    for (int x = 0; x + 1 < map.Width(); ++x) {
        // The right nodes of the last column are the left nodes of this one, so their vertices are
        // reused. The right side then starts empty, or it would hand out indices that belong to
        // older nodes.
        leftNodes_.swap(rightNodes_);
        rightNodes_.assign(map.Height(), {});
        TriangulateColumn({map.Column(x), map.Column(x + 1), NodePosition(x, map.Width(), spacing),
                           NodePosition(x + 1, map.Width(), spacing), spacing});
    }
    CalculateMeshOutlines();
}

std::span<const int> MarchingSquares::Outline(int index) const
{
    // The ends are cumulative: with ends 5 and 9, outline 1 starts at 5 and has 4 entries.
    const int begin = index == 0 ? 0 : outlineEnds_[index - 1];
    return std::span(outlineVertices_).subspan(begin, outlineEnds_[index] - begin);
}

inline int MarchingSquares::CornerVertex(int& slot, float x, float y)
{
    // The slot remembers the index, so neighbouring squares that ask for the same point get one
    // vertex.
    if (slot == kNone) {
        slot = static_cast<int>(vertices_->size());
        vertices_->emplace_back(x, y, 0);
    }
    return slot;
}

inline void MarchingSquares::CreateTriangle(int a, int b, int c)
{
    triangles_->push_back(a);
    triangles_->push_back(b);
    triangles_->push_back(c);
}

void MarchingSquares::TriangulateColumn(const Column& column)
{
    const int rows = static_cast<int>(rowPositions_.size());
    for (int row = 0; row + 1 < rows; ++row) {
        // Solid corners at top left and bottom left give 8 + 1 = 9, whose polygon is the left part
        // of the square.
        const int configuration = IsSolid(column.left[row + 1]) << 3 | IsSolid(column.right[row + 1]) << 2 |
                                  IsSolid(column.right[row]) << 1 | IsSolid(column.left[row]);
        if (configuration == kAllSolid) {
            // Nearly every square is this one, so it does without the table.
            const int topLeft = CornerVertex(leftNodes_[row + 1].corner, column.leftX, rowPositions_[row + 1]);
            const int topRight = CornerVertex(rightNodes_[row + 1].corner, column.rightX, rowPositions_[row + 1]);
            const int bottomRight = CornerVertex(rightNodes_[row].corner, column.rightX, rowPositions_[row]);
            const int bottomLeft = CornerVertex(leftNodes_[row].corner, column.leftX, rowPositions_[row]);
            CreateTriangle(topLeft, topRight, bottomRight);
            CreateTriangle(topLeft, bottomRight, bottomLeft);
        } else if (configuration != 0) {
            TriangulateSquare(column, row, configuration);
        }
    }
}

void MarchingSquares::TriangulateSquare(const Column& column, int row, int configuration)
{
    const auto& [count, points] = kPolygons[configuration];
    std::array<int, 6> indices{};
    for (int i = 0; i < count; ++i)
        indices[i] = VertexAt(column, row, points[i]);
    // A fan from the first point, which works because the polygons are convex: four points give
    // 0-1-2 and 0-2-3.
    for (int i = 2; i < count; ++i)
        CreateTriangle(indices[0], indices[i - 1], indices[i]);

    // The outline runs wherever the polygon goes from one crossing straight to another.
    for (int i = 0; i < count; ++i) {
        // Wraps around, because a side may run from the last point to the first, as from cR to cT
        // when only the top right is solid.
        const int next = (i + 1) % count;
        if (IsCrossing(points[i]) && IsCrossing(points[next]))
            LinkCrossings(indices[i], indices[next]);
    }
}

int MarchingSquares::VertexAt(const Column& column, int row, int point)
{
    const auto& [left, right, leftX, rightX, spacing] = column;
    const float bottom = rowPositions_[row];
    const float top = rowPositions_[row + 1];
    switch (point) {
    case TL:
        return CornerVertex(leftNodes_[row + 1].corner, leftX, top);
    case TR:
        return CornerVertex(rightNodes_[row + 1].corner, rightX, top);
    case BR:
        return CornerVertex(rightNodes_[row].corner, rightX, bottom);
    case BL:
        return CornerVertex(leftNodes_[row].corner, leftX, bottom);
    case cT:
        // An edge belongs to its left or lower node and is measured from there. The square above
        // asks for this same slot as its bottom edge, so the two meet without a seam.
        return CrossingVertex(leftNodes_[row + 1].right, {leftX, top}, {spacing, 0}, left[row + 1], right[row + 1]);
    case cR:
        return CrossingVertex(rightNodes_[row].above, {rightX, bottom}, {0, spacing}, right[row], right[row + 1]);
    case cB:
        return CrossingVertex(leftNodes_[row].right, {leftX, bottom}, {spacing, 0}, left[row], right[row]);
    default:
        return CrossingVertex(leftNodes_[row].above, {leftX, bottom}, {0, spacing}, left[row], left[row + 1]);
    }
}

int MarchingSquares::CrossingVertex(int& slot, Vec2 from, Vec2 step, float fromDensity, float toDensity)
{
    if (slot == kNone) {
        // The ends lie on opposite sides of the level, so the divisor is never zero. From an open
        // border node at 0.5 to a solid one at 1, the crossing lies 0.4 of the way along.
        const Vec2 position =
            Lerp(from, from + step, (DensityMap::kIsoLevel - fromDensity) / (toDensity - fromDensity));
        // Vertex numbers only grow, so appending here keeps the crossings sorted by vertex. The
        // binary search in `LinkCrossings` depends on that.
        crossings_.push_back({CornerVertex(slot, position.x, position.y)});
    }
    return slot;
}

void MarchingSquares::LinkCrossings(int vertexA, int vertexB)
{
    const auto find = [this](int vertex) {
        return std::ranges::lower_bound(crossings_, vertex, {}, &Crossing::vertex);
    };
    const auto link = [this](auto from, auto to) {
        // Neighbours are stored as positions in `crossings_`, not as vertex indices. The first
        // link fills slot 0 and the second slot 1.
        from->neighbours[from->neighbours[0] == kNone ? 0 : 1] = static_cast<int>(to - crossings_.begin());
    };
    const auto a = find(vertexA);
    const auto b = find(vertexB);
    link(a, b);
    link(b, a);
}

void MarchingSquares::CalculateMeshOutlines()
{
    outlineVertices_.clear();
    outlineEnds_.clear();
    // Crossings are in vertex order, so the first unchecked one is the lowest of its outline.
    for (int first = 0; first < std::ssize(crossings_); ++first) {
        if (crossings_[first].isChecked)
            continue;
        FollowOutline(first);
        // Repeating the start closes the loop: four crossings give five entries. `CreateWallMesh`
        // counts on this repeat.
        outlineVertices_.push_back(crossings_[first].vertex);
        outlineEnds_.push_back(static_cast<int>(outlineVertices_.size()));
    }
}

void MarchingSquares::FollowOutline(int crossing)
{
    for (; crossing != kNone; crossing = GetConnectedOutlineVertex(crossing)) {
        outlineVertices_.push_back(crossings_[crossing].vertex);
        // Marking a crossing before looking for the next one keeps the walk from turning back, and
        // ends it when it has come round to the start.
        crossings_[crossing].isChecked = true;
    }
}

int MarchingSquares::GetConnectedOutlineVertex(int crossing) const
{
    for (const int neighbour : crossings_[crossing].neighbours)
        if (neighbour != kNone && !crossings_[neighbour].isChecked)
            return neighbour;
    return kNone;
}

} // namespace game::level
