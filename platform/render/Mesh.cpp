/*
 * Edits and measures triangle meshes held in parallel arrays. An optional array is either empty or
 * matches the vertices, and `Append` keeps that true while joining two meshes that carry different
 * arrays. Bounds come from the vertices unless a fixed box has been set.
 */
#include "platform/render/Mesh.h"

#include "platform/render/NormalTransform.h"

namespace platform {
namespace {

/// Joins two optional per-vertex arrays, padding whichever is missing.
template <class T>
void AppendChannel(std::vector<T>& channel, size_t count, const std::vector<T>& added, size_t addedCount,
                   T padding = {})
{
    if (channel.empty() && added.empty())
        return;
    // With 4 vertices here without colours and 3 added with them, this makes 4 padded entries, the
    // insert brings 7, and the last resize changes nothing. If only this mesh has them, the last
    // resize pads instead.
    channel.resize(count, padding);
    channel.insert(channel.end(), added.begin(), added.end());
    channel.resize(count + addedCount, padding);
}

} // namespace

void Mesh::Clear()
{
    vertices.clear();
    triangles.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    finishes.clear();
    bones.clear();
    fixedBounds.reset();
}

void Mesh::RecalculateNormals()
{
    normals.assign(vertices.size(), Vec3(0));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i];
        const int b = triangles[i + 1];
        const int c = triangles[i + 2];
        // Left at full length, which is twice the triangle's area, so large faces weigh more in
        // the average.
        const Vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex in no triangle, or only in flat ones, has no direction to normalise.
        normal = length > 0 ? normal / length : -kForward;
    }
}

Bounds Mesh::LocalBounds() const
{
    if (fixedBounds)
        return *fixedBounds;
    if (vertices.empty())
        return {};
    Bounds bounds{vertices.front(), vertices.front()};
    for (const Vec3& vertex : vertices)
        bounds.Encapsulate(vertex);
    return bounds;
}

void Mesh::Append(const Mesh& other, const Mat4& matrix)
{
    // Taken before the vertices grow, as the padding and the index offset both need the old count.
    const size_t first = vertices.size();
    const size_t added = other.vertices.size();
    AppendChannel(normals, first, other.normals, added, -kForward);
    AppendChannel(uvs, first, other.uvs, added);
    AppendChannel(colors, first, other.colors, added);
    AppendChannel(finishes, first, other.finishes, added);
    AppendChannel(bones, first, other.bones, added);
    for (const Vec3& vertex : other.vertices)
        vertices.emplace_back(matrix * Vec4(vertex, 1));

    const NormalTransform turn(matrix);
    // Only the added normals turn. When neither mesh has normals the array is empty and the loop
    // does not run.
    for (size_t i = first; i < normals.size(); ++i)
        normals[i] = turn(normals[i]);

    const int offset = static_cast<int>(first);
    for (size_t i = 0; i + 2 < other.triangles.size(); i += 3) {
        triangles.push_back(offset + other.triangles[i]);
        // Mirroring reverses the winding, so the last two corners swap to keep the triangle facing
        // outward.
        triangles.push_back(offset + other.triangles[turn.Mirrors() ? i + 2 : i + 1]);
        triangles.push_back(offset + other.triangles[turn.Mirrors() ? i + 1 : i + 2]);
    }
    fixedBounds.reset();
}

} // namespace platform
