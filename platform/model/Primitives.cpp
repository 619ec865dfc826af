/*
 * Builds meshes by adding rows of vertices with ready normals and then joining neighbouring rows
 * with `Stitch`. Lathes, boxes, tubes, extruded sides and quads all take this path, and
 * `AddTriangle` settles winding from the normals, so a wrong normal also turns a face round. Flat
 * profiles and outlines first pass through `AddCorner`, which decides whether a corner gets one
 * vertex per row or two. Rows must be complete and of equal length before `Stitch` runs, and
 * vertices that are not rows must be added after it.
 */
#include "platform/model/Primitives.h"

namespace platform::primitives {
namespace {

constexpr float kExtrusionCreaseDegrees = 40;

int AddVertex(Mesh& mesh, Vec3 position, Vec3 normal)
{
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    return static_cast<int>(mesh.vertices.size()) - 1;
}

/// Wound to face the way its normals point; left out when it has no area, as at a pole.
void AddTriangle(Mesh& mesh, int a, int b, int c)
{
    const Vec3 face = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
    // The squared length of the cross product is four times the squared area, so this compares
    // without a square root.
    if (glm::dot(face, face) < 1e-14f)
        return;
    // The summed normals outvote the order of the arguments, so callers may list corners either
    // way but must set the normals first.
    if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0)
        std::swap(b, c);
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

/// Joins the vertices from `first` on, which were added row after row.
void Stitch(Mesh& mesh, int columns, bool closed, int first = 0)
{
    const int end = static_cast<int>(mesh.vertices.size());
    // Takes everything up to the end of the mesh as rows of `columns` vertices. Three closed rows
    // of 4 give 2 * 4 * 2 = 16 triangles before empty ones are dropped.
    for (int row = first; row + 2 * columns <= end; row += columns) {
        for (int column = 0; column < (closed ? columns : columns - 1); ++column) {
            const int here = row + column;
            const int next = row + (column + 1) % columns;
            AddTriangle(mesh, here, next, next + columns);
            AddTriangle(mesh, here, next + columns, here + columns);
        }
    }
}

struct PathPoint {
    Vec2 position;
    Vec2 normal;
};

/// To the right of the way from one point to the next.
Vec2 EdgeNormal(Vec2 from, Vec2 to)
{
    // Going up from (0, 0) to (0, 1) gives (1, 0). Hence a lathe profile that runs upwards faces
    // away from the axis, and a counter-clockwise outline faces outwards.
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

/// A smooth corner once, a sharp one twice. A long edge outweighs a short one, so that flat sides stay flat.
void AddCorner(std::vector<PathPoint>& path, Vec2 before, Vec2 corner, Vec2 after, float creaseDegrees)
{
    const Vec2 in = EdgeNormal(before, corner);
    const Vec2 out = EdgeNormal(corner, after);
    if (Angle(in, out) <= creaseDegrees) {
        path.push_back({corner, Normalized(in * glm::distance(before, corner) + out * glm::distance(corner, after))});
    } else {
        // Two points at one position, each with the normal of its own edge, keep the shading from
        // blending across the crease.
        path.push_back({corner, in});
        path.push_back({corner, out});
    }
}

std::vector<PathPoint> ProfileWithNormals(const std::vector<Vec2>& profile, float creaseDegrees)
{
    const size_t last = profile.size() - 1;
    // A loop needs at least three points. Its last point repeats the first, so the neighbours
    // below skip that duplicate, and both ends get normals from the same two edges.
    const bool isLoop = last > 1 && glm::distance(profile.front(), profile.back()) < 1e-5f;
    std::vector<PathPoint> path;
    for (size_t i = 0; i <= last; ++i) {
        const Vec2 before = i > 0 ? profile[i - 1] : profile[isLoop ? last - 1 : 0];
        const Vec2 after = i < last ? profile[i + 1] : profile[isLoop ? 1 : last];
        AddCorner(path, before, profile[i], after, creaseDegrees);
    }
    // A blunt end on the axis is a smooth pole; a steep one is the tip of a cone.
    for (PathPoint* end : {&path.front(), &path.back()})
        if (std::abs(end->position.x) < 1e-5f && std::abs(end->normal.y) > 0.8f)
            end->normal = {0, Sign(end->normal.y)};
    return path;
}

/// Each corner of a counter-clockwise outline, moved inwards by `distance` from both its edges.
Outline Inset(const Outline& outline, float distance)
{
    Outline inset;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 in = EdgeNormal(outline[(i + count - 1) % count], outline[i]);
        const Vec2 out = EdgeNormal(outline[i], outline[(i + 1) % count]);
        // Dividing by 1 + dot gives the mitre: at a right angle the dot is 0, and the corner moves
        // by exactly `distance` along both normals. The floor of 0.3 limits how far a very sharp
        // tip travels.
        inset.push_back(outline[i] - (in + out) * (distance / std::max(1 + glm::dot(in, out), 0.3f)));
    }
    return inset;
}

/// Whether insetting has turned an edge round, as it does at a tip that is narrower than the inset.
bool Folds(const Outline& outline, const Outline& inset)
{
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = (i + 1) % outline.size();
        // A negative dot product means that the inset edge runs against the original one.
        if (glm::dot(outline[next] - outline[i], inset[next] - inset[i]) < 0)
            return true;
    }
    return false;
}

void AddCap(Mesh& mesh, const Outline& outline, const std::vector<int>& triangles, float z, float facing)
{
    const int first = static_cast<int>(mesh.vertices.size());
    // The cap gets vertices of its own, since its flat normals differ from those of the sides at
    // the same positions.
    for (const Vec2& point : outline)
        AddVertex(mesh, {point, z}, {0, 0, facing});
    for (size_t i = 0; i < triangles.size(); i += 3)
        AddTriangle(mesh, first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
}

Vec3 AnyPerpendicular(Vec3 direction)
{
    // The cross product of parallel vectors is zero, so a direction close to z is crossed with
    // another axis.
    return Normalized(glm::cross(direction, std::abs(direction.z) < 0.9f ? kForward : kRight));
}

} // namespace

int SidesFor(float radius, int requested)
{
    if (requested > 0)
        return std::max(3, requested);
    // Doubling after rounding keeps the count even: a radius of 1 gives 2 * 9 = 18. The result
    // stays within 6 to 24, whereas a requested count is only raised to 3.
    return Clamp(2 * RoundToInt(1.8f + 7.4f * std::sqrt(std::abs(radius))), 6, 24);
}

std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps)
{
    std::vector<Vec2> points;
    // Both ends are included, so there is one more point than `steps`.
    for (int i = 0; i <= steps; ++i)
        points.push_back(center + Rotated({radius, 0}, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    return points;
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides, float degrees, float creaseDegrees)
{
    Mesh mesh;
    if (profile.size() < 2)
        return mesh;
    const bool closed = degrees >= 360;
    // A partial turn takes its share of the sides: 12 sides over 90 degrees give 3 faces. It needs
    // 4 columns, because its last column does not meet the first as in a full turn.
    const int faces = closed ? sides : std::max(2, RoundToInt(sides * degrees / 360));
    const int columns = closed ? faces : faces + 1;
    for (const PathPoint& point : ProfileWithNormals(profile, creaseDegrees)) {
        for (int column = 0; column < columns; ++column) {
            // Subtracting a half centres a partial turn on the positive z axis.
            const float angle = (static_cast<float>(column) / faces - 0.5f) * degrees * kDegToRad;
            const Vec3 outward(std::sin(angle), 0, std::cos(angle));
            AddVertex(mesh, outward * point.position.x + kUp * point.position.y,
                      outward * point.normal.x + kUp * point.normal.y);
        }
    }
    // A sharp corner has left two rows in the same place; the triangles between them have no area
    // and are dropped.
    Stitch(mesh, columns, closed);
    return mesh;
}

Mesh RoundedBox(Vec3 size, float rounding, int sides)
{
    const Vec3 half = glm::abs(size) / 2.0f;
    // Limited to the smallest half side, so that opposite roundings meet at most in the middle.
    const float radius = std::min({rounding, half.x, half.y, half.z});
    if (radius <= 0)
        return Extrusion({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, 2 * half.z, 0);

    // A sphere cut into its eight octants, each pushed out to a corner.
    const int steps = sides > 0 ? std::max(1, sides / 4) : radius < 0.13f ? 1 : radius < 0.45f ? 2 : 3;
    const Vec3 inner = half - radius;
    // Each quadrant has both its end angles, so directions at the seams occur twice. With 2 steps
    // the columns run 0, 45, 90, 90, 135 and so on; the two at 90 share a normal but belong to
    // different corners, and the strip between them is a flat side.
    const int columns = 4 * (steps + 1);
    constexpr std::array<Vec2, 4> kQuadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    Mesh mesh;
    for (int row = 0; row < 2 * (steps + 1); ++row) {
        const bool upper = row > steps;
        // Rows repeat the equator in the same way: with 2 steps they rise through -90, -45, 0, 0,
        // 45 and 90 degrees.
        const Vec2 rise = Rotated({1, 0}, 90.0f * (upper ? row - 1 : row) / steps - 90);
        for (int column = 0; column < columns; ++column) {
            const int quadrant = column / (steps + 1);
            const Vec2 around = Rotated({1, 0}, 90.0f * (column - quadrant) / steps);
            const Vec3 normal(around.x * rise.x, rise.y, around.y * rise.x);
            const Vec3 corner(kQuadrants[quadrant].x, upper ? 1 : -1, kQuadrants[quadrant].y);
            AddVertex(mesh, corner * inner + normal * radius, normal);
        }
    }
    Stitch(mesh, columns, true);
    // The first and last rows shrink to four points, one for each quadrant, and leave a rectangle
    // open below and above. Two triangles close each, taking one vertex from every quadrant.
    for (const int row : {0, static_cast<int>(mesh.vertices.size()) - columns}) {
        AddTriangle(mesh, row, row + steps + 1, row + 2 * (steps + 1));
        AddTriangle(mesh, row, row + 2 * (steps + 1), row + 3 * (steps + 1));
    }
    return mesh;
}

Mesh Extrusion(Outline outline, float depth, float bevel)
{
    Mesh mesh;
    const size_t count = outline.size();
    if (count < 3)
        return mesh;
    // `Inset`, the outward normals and `Triangulate` all need a counter-clockwise outline.
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    const float half = depth / 2;
    bevel = Clamp(bevel, 0, half);
    const Outline face = Inset(outline, bevel);

    std::vector<PathPoint> rim;
    std::vector<Vec2> rimOnFace;
    for (size_t i = 0; i < count; ++i) {
        AddCorner(rim, outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count], kExtrusionCreaseDegrees);
        // Grows to match `rim`, so a sharp corner, which added two points there, repeats its face
        // point and both rows keep equal length.
        rimOnFace.resize(rim.size(), face[i]);
    }
    const auto addFaceRow = [&](float side) {
        // Without a bevel this adds nothing, and the sides run straight from cap to cap. With one,
        // the rows must go from back to front, since `Stitch` joins them in the order they were
        // added.
        for (size_t i = 0; bevel > 0 && i < rim.size(); ++i)
            AddVertex(mesh, {rimOnFace[i], side * half}, {0, 0, side});
    };
    addFaceRow(-1);
    for (const float side : {-1.0f, 1.0f})
        for (const PathPoint& point : rim)
            AddVertex(mesh, {point.position, side * (half - bevel)}, {point.normal, 0});
    addFaceRow(1);
    // Must come before the caps, whose vertices would otherwise be read as further rows.
    Stitch(mesh, static_cast<int>(rim.size()), true);
    // A folded face crosses itself, and its own triangles would bridge the outline's hollows.
    const std::vector<int> triangles = Triangulate(Folds(outline, face) ? outline : face);
    // The indices fit `face` even when they came from `outline`, because `Inset` keeps the number
    // and order of the corners.
    AddCap(mesh, face, triangles, -half, -1);
    AddCap(mesh, face, triangles, half, 1);
    return mesh;
}

Mesh Tube(const std::vector<Vec3>& points, float radius, float endRadius, int sides)
{
    Mesh mesh;
    if (points.size() < 2)
        return mesh;
    const int last = static_cast<int>(points.size()) - 1;
    const int capSteps = std::max(2, sides / 4);
    Vec3 across(0);
    for (int i = 0; i <= last; ++i) {
        // Averages the directions of the two segments that meet here, so that the ring at a bend
        // lies halfway between them.
        const Vec3 way = Normalized(Normalized(points[i] - points[std::max(i - 1, 0)]) +
                                    Normalized(points[std::min(i + 1, last)] - points[i]));
        const Vec3 along = way == Vec3(0) ? kUp : way;
        // Each ring starts where the last one did, so that the tube does not twist.
        across = Normalized(across - along * glm::dot(across, along));
        // True for the first ring, as `across` starts at zero, and again if the tube turns right
        // into the old `across`.
        if (across == Vec3(0))
            across = AnyPerpendicular(along);
        const float thickness = Lerp(radius, endRadius, static_cast<float>(i) / last);
        // Inner points get one ring; the ends get extra rings that form half a sphere. With 8
        // sides there are 2 cap steps, so the first point has rings at -90, -45 and 0 degrees.
        for (int ring = i == 0 ? -capSteps : 0; ring <= (i == last ? capSteps : 0); ++ring) {
            const Vec2 rise = Rotated({1, 0}, 90.0f * ring / capSteps);
            for (int side = 0; side < sides; ++side) {
                const Vec3 normal = AngleAxis(360.0f * side / sides, along) * across * rise.x + along * rise.y;
                AddVertex(mesh, points[i] + normal * thickness, normal);
            }
        }
    }
    Stitch(mesh, sides, true);
    return mesh;
}

Mesh Quad(Vec2 size)
{
    Mesh mesh;
    // Listed as two rows of two, as `Stitch` expects, with v running downwards: (0, 0) is the
    // corner at negative x and positive y.
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        AddVertex(mesh, Vec3(Vec2(uv.x - 0.5f, 0.5f - uv.y) * size, 0), -kForward);
        mesh.uvs.push_back(uv);
    }
    Stitch(mesh, 2, false);
    return mesh;
}

} // namespace platform::primitives
