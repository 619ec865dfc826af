#pragma once

#include "game/level/digging/DensityMap.h"

#include <array>
#include <span>
#include <vector>

namespace game::level {

/// Turns densities into the triangles of the solid ground and the closed outlines around it. Squares are visited
/// column by column, bottom first, and vertices are numbered as they are first used. All storage is reused.
class MarchingSquares {
public:
    /// Replaces the two lists. The vertices are centred on the grid, at z = 0. The map's border must be open.
    void Build(const DensityMap& map, std::vector<Vec3>& vertices, std::vector<int>& triangles);

    int OutlineCount() const { return static_cast<int>(outlineEnds_.size()); }
    /// Vertex indices from the outline's lowest one, which is repeated at the end.
    std::span<const int> Outline(int index) const;

private:
    static constexpr int kNone = -1;

    /// The vertices made so far for one grid node and for the crossings on its edges upward and to the right.
    struct ControlNode {
        int corner = kNone;
        int above = kNone;
        int right = kNone;
    };
    /// A vertex on the surface. It has one neighbour in each of the two squares that share its grid edge.
    struct Crossing {
        int vertex;
        std::array<int, 2> neighbours{kNone, kNone};
        bool isChecked = false;
    };
    struct Column;

    void TriangulateColumn(const Column& column);
    void TriangulateSquare(const Column& column, int row, int configuration);
    int VertexAt(const Column& column, int row, int point);
    int CornerVertex(int& slot, float x, float y);
    int CrossingVertex(int& slot, Vec2 from, Vec2 step, float fromDensity, float toDensity);
    void CreateTriangle(int a, int b, int c);
    void LinkCrossings(int vertexA, int vertexB);
    void CalculateMeshOutlines();
    void FollowOutline(int crossing);
    int GetConnectedOutlineVertex(int crossing) const;

    std::vector<Vec3>* vertices_ = nullptr;
    std::vector<int>* triangles_ = nullptr;
    std::vector<ControlNode> leftNodes_;
    std::vector<ControlNode> rightNodes_;
    std::vector<float> rowPositions_;
    std::vector<Crossing> crossings_;
    std::vector<int> outlineVertices_;
    std::vector<int> outlineEnds_;
};

} // namespace game::level
