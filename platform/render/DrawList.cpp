/*
 * Turns quads and meshes into clip-space vertices and batches of triangle indices, grouped into
 * passes. BeginPass must come first, since it sets the view that later additions are projected
 * with. Add and AddMesh drop triangles that cannot be seen and ask IndicesFor for a batch at the
 * first one that stays. Clear empties the list but keeps its memory for the next picture.
 */
#include "platform/render/DrawList.h"

#include "platform/render/ClipSpace.h"
#include "platform/render/NormalTransform.h"
#include "platform/render/Patterns.h"
#include "platform/render/Shading.h"

namespace platform {
namespace {

constexpr std::uint32_t kUnused = ~0u;
/// Walls that darken with depth line a cut, and often lie flush with what the cut has bared. They give way by this much
/// of the depth range, or the two would flicker.
constexpr float kLiningDepthBias = 4e-5f;

struct Placement {
    Mat4 toWorld;
    Mat4 toClip;
    NormalTransform turn;
};

struct Projected {
    Vec4 position;
    /// Its index in the stream, once a visible triangle has needed it.
    std::uint32_t streamed;
    std::uint8_t beyond;
    std::uint8_t bone;
};

/// Whether every array can be indexed by every triangle, so that a mesh caught half edited is skipped.
bool IsWhole(const Mesh& mesh)
{
    const size_t count = mesh.vertices.size();
    const auto fits = [&](const auto& channel) { return channel.empty() || channel.size() == count; };
    // A negative index becomes a huge one in the cast, so it fails the test too.
    return fits(mesh.normals) && fits(mesh.uvs) && fits(mesh.colors) && fits(mesh.finishes) && fits(mesh.bones) &&
           std::ranges::all_of(mesh.triangles, [&](int index) { return static_cast<size_t>(index) < count; });
}

/// The result is valid until the next call.
std::span<Projected> Project(const Mesh& mesh, const std::vector<Placement>& placements)
{
    static std::vector<Projected> projected;
    // The buffer grows but does not shrink, so entries past the mesh's own vertices are left over
    // from earlier meshes.
    if (projected.size() < mesh.vertices.size())
        projected.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // A bone without a matrix falls back to the first one, which is why AddMesh insists on at
        // least one.
        const std::uint8_t bone = !mesh.bones.empty() && mesh.bones[i] < placements.size() ? mesh.bones[i] : 0;
        const Vec4 position = placements[bone].toClip * Vec4(mesh.vertices[i], 1);
        projected[i] = {position, kUnused, SidesBeyond(position), bone};
    }
    return projected;
}

} // namespace

void DrawList::BeginPass(const View& view, std::optional<Color> background)
{
    view_ = view;
    passes_.push_back({background});
}

void DrawList::PostponeSlowTextures()
{
    TexturePtr kept;
    const auto mustWait = [&](const Batch& batch) {
        if (!batch.texture || !batch.texture->isSlowToPaint || batch.texture->IsPainted())
            return false;
        // The first unpainted slow texture stays and the batches of the others leave this picture,
        // so it has to paint one at most. With A, B, A waiting, both batches of A stay.
        if (!kept)
            kept = batch.texture;
        return batch.texture != kept;
    };
    for (Pass& pass : passes_)
        std::erase_if(pass.batches, mustWait);
}

void DrawList::Clear()
{
    vertices_.clear();
    // The lists that batches took are empty shells by now. Those of the last picture go first, in the order in which
    // they were made, so that each batch of a picture like it meets a list of the size it needs.
    spareIndices_.erase(spareIndices_.begin(), spareIndices_.begin() + static_cast<std::ptrdiff_t>(nextSpare_));
    nextSpare_ = 0;
    auto place = spareIndices_.begin();
    for (Pass& pass : passes_) {
        for (Batch& batch : pass.batches) {
            batch.indices.clear();
            // Each list goes in behind the one before and ahead of the spares that went unused:
            // lists x and y with an unused z give x, y, z.
            place = std::next(spareIndices_.insert(place, std::move(batch.indices)));
        }
    }
    passes_.clear();
}

// Searches backwards for a batch with the same state. Opaque A, B, A make two batches, as the last
// joins the first; blended A, B, A make three, since their order shows. The reference holds until
// another batch is added, which may move them all.
std::vector<std::uint32_t>& DrawList::IndicesFor(const TexturePtr& texture, bool isPattern, bool blended,
                                                 bool depthTest, const std::optional<Rect>& clip)
{
    if (passes_.empty())
        throw std::logic_error("Triangles were added to a draw list before its first pass.");
    // Where the depth buffer decides, the order does not matter: such triangles may join an earlier batch.
    const bool isSorted = !blended && depthTest;
    std::vector<Batch>& batches = passes_.back().batches;
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->texture == texture && batch->isPattern == isPattern && batch->blended == blended &&
            batch->depthTest == depthTest && batch->clip == clip)
            return batch->indices;
        // Joining a batch from before a blended or untested one would change what that one is
        // drawn over.
        if (!isSorted || batch->blended || !batch->depthTest)
            break;
    }
    Batch& batch = batches.emplace_back(Batch{texture, isPattern, blended, depthTest, clip, {}});
    if (nextSpare_ < spareIndices_.size())
        batch.indices = std::move(spareIndices_[nextSpare_++]);
    return batch.indices;
}

void DrawList::Add(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const int> indices)
{
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const DrawVertex& vertex : vertices) {
        const Vec4 position = view_.worldToClip * Vec4(vertex.position, 1);
        vertices_.push_back({position, vertex.uv, StreamColor(vertex.color.ToColor(), state.blend)});
    }

    std::vector<std::uint32_t>* batch = nullptr;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array<std::uint32_t, 3> corners{first + indices[i], first + indices[i + 1], first + indices[i + 2]};
        // A bit survives if all three corners lie beyond that side. A triangle whose corners lie
        // beyond different sides may still cross the view, so it stays.
        std::uint8_t beyond = 0xff;
        for (const std::uint32_t corner : corners)
            beyond &= SidesBeyond(vertices_.at(corner).position);
        if (beyond)
            continue;
        if (!batch)
            batch = &IndicesFor(state.texture, false, state.blend != BlendMode::Opaque, state.depthTest, state.clip);
        batch->insert(batch->end(), corners.begin(), corners.end());
    }
    // No index refers to the new vertices, so they can go again.
    if (!batch)
        vertices_.resize(first);
}

void DrawList::AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners)
{
    static constexpr std::array kIndices{0, 1, 2, 0, 2, 3};
    Add(state, corners, kIndices);
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld)
{
    if (!mesh.fixedBounds || view_.MaySee(*mesh.fixedBounds, localToWorld))
        AddMesh(mesh, material, std::span(&localToWorld, 1));
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, std::span<const Mat4> boneToWorld)
{
    if (boneToWorld.empty() || !IsWhole(mesh))
        return;
    // Kept from mesh to mesh, like the projected corners.
    static std::vector<Placement> placements;
    placements.clear();
    Mat4 bias(1);
    // This entry adds bias × w to z, which after the divide by w is the same shift at any
    // distance: a depth of 0.5 becomes 0.50004.
    bias[3][2] = material.depthShade > 0 ? kLiningDepthBias : 0;
    const Mat4 worldToClip = bias * view_.worldToClip;
    for (const Mat4& matrix : boneToWorld)
        placements.push_back({matrix, worldToClip * matrix, NormalTransform(matrix)});

    const std::span<Projected> projected = Project(mesh, placements);
    const Shading shading(mesh, material, view_);
    const auto stream = [&](int index) {
        Projected& vertex = projected[index];
        // Shading runs once per vertex however many triangles share it, and not at all for
        // vertices that no visible triangle uses.
        if (vertex.streamed == kUnused) {
            const Placement& placement = placements[vertex.bone];
            const Vec3 position(placement.toWorld * Vec4(mesh.vertices[index], 1));
            const Vec3 normal = placement.turn(mesh.normals.empty() ? -kForward : mesh.normals[index]);
            vertex.streamed = static_cast<std::uint32_t>(vertices_.size());
            vertices_.push_back(
                {vertex.position, shading.UvOf(index, position), shading.ColorOf(index, position, normal)});
        }
        return vertex.streamed;
    };

    std::vector<std::uint32_t>* batch = nullptr;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Projected& a = projected[mesh.triangles[i]];
        const Projected& b = projected[mesh.triangles[i + 1]];
        const Projected& c = projected[mesh.triangles[i + 2]];
        if (a.beyond & b.beyond & c.beyond)
            continue;
        const float winding = Winding(a.position, b.position, c.position);
        // Clockwise on the screen is the front, and a mirroring matrix swaps that. The bone of the
        // first corner decides for the whole triangle.
        const bool facesEye = placements[a.bone].turn.Mirrors() ? winding > 0 : winding < 0;
        // Triangles with no area on the screen go even when the material is two-sided.
        if (winding == 0 || !(facesEye || material.twoSided))
            continue;
        if (!batch) {
            // A pattern takes the place of the material's own texture.
            const bool isPattern = material.pattern != SurfacePattern::None;
            batch = &IndicesFor(isPattern ? PatternTexture(material.pattern) : material.texture, isPattern,
                                material.blend != BlendMode::Opaque, material.depthTest, std::nullopt);
        }
        for (size_t corner = i; corner < i + 3; ++corner)
            batch->push_back(stream(mesh.triangles[corner]));
    }
}

DrawStats DrawList::Stats() const
{
    // Counts what the batches hold now, so those that PostponeSlowTextures has dropped are not in
    // it.
    DrawStats stats;
    for (const Pass& pass : passes_) {
        for (const Batch& batch : pass.batches) {
            ++stats.drawCalls;
            stats.triangles += static_cast<int>(batch.indices.size() / 3);
        }
    }
    return stats;
}

} // namespace platform
