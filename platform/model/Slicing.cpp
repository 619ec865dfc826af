/*
 * Builds new meshes from the triangles of a given one, either cut at a plane or with no corner
 * shared, and makes their vertices through AddBetween, which carries over the attributes it finds
 * in the source.
 */
#include "platform/model/Slicing.h"

#include <map>

namespace platform {
namespace {

/// A vertex this near the plane is on it, which avoids slivers.
constexpr float kOnPlane = 1e-5f;

/// Adds to `target` the point that lies `t` of the way from one vertex of `source` to another.
int AddBetween(Mesh& target, const Mesh& source, int from, int to, float t)
{
    target.vertices.push_back(Lerp(source.vertices[from], source.vertices[to], t));
    if (!source.normals.empty())
        target.normals.push_back(Normalized(Lerp(source.normals[from], source.normals[to], t)));
    if (!source.uvs.empty())
        target.uvs.push_back(Lerp(source.uvs[from], source.uvs[to], t));
    if (!source.colors.empty())
        target.colors.push_back(Color32::From(Lerp(source.colors[from].ToColor(), source.colors[to].ToColor(), t)));
    // Finishes and bones are not blended: the new vertex takes those of `from`.
    if (!source.finishes.empty())
        target.finishes.push_back(source.finishes[from]);
    if (!source.bones.empty())
        target.bones.push_back(source.bones[from]);
    return static_cast<int>(target.vertices.size()) - 1;
}

} // namespace

Mesh Clipped(const Mesh& mesh, Vec3 normal, float distance)
{
    const auto beyond = [&](int vertex) {
        const float excess = glm::dot(mesh.vertices[vertex], normal) - distance;
        return std::abs(excess) < kOnPlane ? 0 : excess;
    };
    Mesh kept;
    std::map<std::pair<int, int>, int> made;
    const auto between = [&](int a, int b) {
        // Sorted, so that triangles which walk a common edge in opposite directions share one cut
        // vertex. A corner that is kept whole has the key {a, a}.
        const auto [entry, isNew] = made.try_emplace({std::min(a, b), std::max(a, b)});
        // With `a` 1 short of the plane and `b` 3 beyond it, this is -1 / (-1 - 3) = 0.25.
        if (isNew)
            entry->second = AddBetween(kept, mesh, a, b, a == b ? 0 : beyond(a) / (beyond(a) - beyond(b)));
        return entry->second;
    };

    std::vector<int> polygon;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        polygon.clear();
        for (size_t corner = 0; corner < 3; ++corner) {
            const int a = mesh.triangles[i + corner];
            const int b = mesh.triangles[i + (corner + 1) % 3];
            if (beyond(a) <= 0)
                polygon.push_back(between(a, a));
            // A corner on the plane makes the product 0, so it is kept and its edges stay uncut.
            if (beyond(a) * beyond(b) < 0)
                polygon.push_back(between(a, b));
        }
        // Four points give two triangles, with the winding kept. A triangle that only touches the
        // plane from beyond leaves fewer than three points and adds nothing.
        for (size_t corner = 2; corner < polygon.size(); ++corner)
            kept.triangles.insert(kept.triangles.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
    }
    return kept;
}

Mesh WithFlatFaces(const Mesh& mesh)
{
    Mesh flat;
    for (const int vertex : mesh.triangles)
        flat.triangles.push_back(AddBetween(flat, mesh, vertex, vertex, 0));
    flat.RecalculateNormals();
    return flat;
}

} // namespace platform
