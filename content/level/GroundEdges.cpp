/*
 * Reads the ground's outlines back from the mesh of its walls and draws trimmings along them.
 * EdgesOf turns that mesh into edges with smooth outward normals, and both drawables call it
 * afresh in Draw, so they keep no geometry that digging could make stale. GroundLip sorts the
 * edges into turf and lip, while GroundShadows picks those that face the way shadows fall. All
 * these choices rest on the normals pointing out of the ground.
 */
#include "content/level/GroundEdges.h"

#include "content/level/WorldScale.h"
#include "game/level/dressing/CustomColorScheme.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace content {
namespace {

/// One straight piece of an outline, in world coordinates. The normals point out of the ground, and are shared with
/// the neighbouring pieces.
struct Edge {
    Vec2 from;
    Vec2 to;
    // EdgesOf first sets both to the wall's own flat normal; SmoothNormals then replaces them with
    // the blended ones.
    Vec2 fromNormal;
    Vec2 toNormal;
};

// Counts the edges that a ray to the right crosses: an odd number means ground, whichever way the
// outlines run. A corner level with the point counts as below it, so a ray through a corner is not
// counted twice, and a level edge is skipped before the division by its zero height.
bool IsInGround(Vec2 point, std::span<const Edge> edges)
{
    const auto liesToTheRight = [point](const Edge& edge) {
        return (edge.from.y > point.y) != (edge.to.y > point.y) &&
               Lerp(edge.from.x, edge.to.x, (point.y - edge.from.y) / (edge.to.y - edge.from.y)) > point.x;
    };
    return std::ranges::count_if(edges, liesToTheRight) % 2 == 1;
}

/// An outline may run either way round, so its walls' normals may point into the ground.
void SmoothNormals(std::span<Edge> outline, std::span<const Edge> all)
{
    // The middle of the longest edge is the furthest from any corner, so a step of 0.01 along its
    // normal tells reliably which side is ground. One test serves the whole outline, which must
    // not be empty.
    const Edge longest = std::ranges::max(outline, {}, [](const Edge& e) { return glm::distance(e.from, e.to); });
    const float outward = IsInGround((longest.from + longest.to) / 2.0f + longest.toNormal * 0.01f, all) ? -1 : 1;
    for (size_t i = 0; i < outline.size(); ++i) {
        Edge& next = outline[(i + 1) % outline.size()];
        // Each pass writes one corner, shared by the end of this edge and the start of the next,
        // so the sum still reads flat normals. The last edge wraps round to the first.
        outline[i].toNormal = next.fromNormal = Normalized(outline[i].toNormal + next.fromNormal) * outward;
    }
}

std::vector<Edge> EdgesOf(const MeshRenderer& walls)
{
    constexpr size_t kCornersToAWall = 4;
    std::vector<Edge> edges;
    const MeshPtr& mesh = walls.SharedMesh();
    const Vec2 origin(walls.GetTransform().Position());
    // Each wall has four vertices in a row, and the first two are the ends of its edge. Without a
    // mesh the list stays empty.
    for (size_t i = 0; mesh && i < mesh->vertices.size(); i += kCornersToAWall) {
        const Vec2 normal(mesh->normals[i]);
        edges.push_back({origin + Vec2(mesh->vertices[i]), origin + Vec2(mesh->vertices[i + 1]), normal, normal});
    }

    auto first = edges.begin();
    // An outline ends where the next edge does not start exactly at this one's end. With A-B, B-C,
    // C-A, D-E, the first three are smoothed together, and `first` moves on to D-E.
    for (auto edge = first; edge != edges.end(); ++edge)
        if (const auto next = edge + 1; next == edges.end() || next->from != edge->to)
            SmoothNormals({std::exchange(first, next), next}, edges);
    return edges;
}

/// Corners in order around a convex polygon.
void AddPolygon(Mesh& mesh, std::initializer_list<Vec3> corners, std::initializer_list<Vec3> normals)
{
    const int first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners);
    mesh.normals.insert(mesh.normals.end(), normals);
    // The last normal given serves all the remaining corners, so at least one is needed. This
    // keeps the normals in step with the vertices.
    mesh.normals.resize(mesh.vertices.size(), mesh.normals.back());
    for (int corner = 2; corner < static_cast<int>(corners.size()); ++corner)
        mesh.triangles.insert(mesh.triangles.end(), {first, first + corner - 1, first + corner});
}

/// The lip lies flat on the face: only its normals are bent, so the light rounds it.
void AddLip(Mesh& mesh, const Edge& edge)
{
    constexpr float kWidth = 0.3f;
    constexpr float kZ = world::kFaceZ - 0.01f;
    // Leans the outward normal towards the viewer. The inner corners of the lip face the viewer
    // squarely, so the shading runs out into the flat face.
    const auto bent = [](Vec2 normal) { return Normalized(Vec3(normal, -0.8f)); };
    AddPolygon(mesh,
               {{edge.from, kZ},
                {edge.to, kZ},
                {edge.to - edge.toNormal * kWidth, kZ},
                {edge.from - edge.fromNormal * kWidth, kZ}},
               {bent(edge.fromNormal), bent(edge.toNormal), -kForward});
}

/// Digging rounds the surface off a little way beyond a hole.
bool IsSurface(const Edge& edge)
{
    constexpr float kLowest = -0.45f;
    // Two unit normals add up to 2 at most, so a straight edge passes when it slopes less than 60
    // degrees. The floor of a deep tunnel is just as level, but lies too low and gets a lip.
    return std::min(edge.from.y, edge.to.y) > kLowest && (edge.fromNormal + edge.toNormal).y > 1;
}

/// A strip of lawn, and a tuft that hangs over the face.
void AddTurf(Mesh& mesh, const Edge& edge)
{
    const Vec3 from(edge.from.x, edge.from.y + 0.015f, world::kFaceZ - 0.03f);
    const Vec3 to(edge.to.x, edge.to.y + 0.015f, from.z);
    const Vec3 back = kForward * world::kBackWallZ;
    AddPolygon(mesh, {from, to, to + back, from + back}, {kUp});

    const Vec3 hem = kUp * -0.33f;
    // The tuft hangs 0.41 to 0.59 below the edge. Its length depends only on where the edge lies,
    // so it does not flicker as the mesh is rebuilt for each picture.
    const Vec3 tip = hem - kUp * (0.17f + 0.09f * std::sin(std::floor(from.x + to.x) * 2.4f));
    AddPolygon(mesh, {from, to, to + hem, Lerp(from, to, 0.75f) + tip, Lerp(from, to, 0.25f) + tip, from + hem},
               {Normalized(Vec3(0, -0.35f, -1))});
}

class GroundLip final : public Drawable {
public:
    struct Setup {
        Ref<const MeshRenderer> face;
        Ref<const MeshRenderer> walls;
    };

    explicit GroundLip(Setup setup) : setup_(std::move(setup)) {}

    DrawPass Pass() const override { return DrawPass::Opaque; }

    void Draw(const View&, DrawList& list) override
    {
        Mesh lip;
        Mesh turf;
        for (const Edge& edge : EdgesOf(*setup_.walls))
            IsSurface(edge) ? AddTurf(turf, edge) : AddLip(lip, edge);
        // A copy, so that drawing both sides does not change the face's own material. Both sides
        // are needed because the polygons wind one way or the other with their outline.
        Material soil = *setup_.face->SharedMaterial();
        soil.twoSided = true;
        list.AddMesh(lip, soil, Mat4(1));
        list.AddMesh(turf, *turf_, Mat4(1));
    }

private:
    void OnCreate() override
    {
        turf_ = Material::Lit(level::CurrentColorScheme().turfColor);
        turf_->twoSided = true;
    }

    Setup setup_;
    MaterialPtr turf_;
};

/// What overhangs a hole darkens the back wall below it.
class GroundShadows final : public Drawable {
public:
    explicit GroundShadows(const MeshRenderer& walls) : walls_(&walls) { SetSortingLayer(SortingLayers::kBackground); }

    void Draw(const View&, DrawList& list) override
    {
        // Shadows fall to the right and down. A ceiling's normals add up to (0, -2), which gives
        // 4.6 and a shadow; a floor gives -4.6 and none. The left wall of a hole casts one too,
        // the right wall does not.
        constexpr Vec2 kFall{1, -2.3f};
        constexpr float kZ = world::kBackWallZ - 0.06f;
        const Color32 dark = Color32::From(Color::Hex(0x1a0c1c).WithAlpha(0.5f));
        // The same colour as the dark end, so that only the opacity changes along the fade.
        const Color32 clear = Color32::From(Color::Hex(0x1a0c1c).WithAlpha(0));
        for (const Edge& edge : EdgesOf(*walls_))
            if (glm::dot(edge.fromNormal + edge.toNormal, kFall) > 0)
                list.AddQuad({}, {{{{edge.from, kZ}, {}, dark},
                                   {{edge.to, kZ}, {}, dark},
                                   {{edge.to + kFall, kZ}, {}, clear},
                                   {{edge.from + kFall, kZ}, {}, clear}}});
    }

private:
    Ref<const MeshRenderer> walls_;
};

} // namespace

void AddGroundEdges(SceneObject& region, const MeshRenderer& face, const MeshRenderer& walls)
{
    SceneObject& edges = region.AddChild("Edges");
    edges.Add<GroundLip>({.face = &face, .walls = &walls});
    edges.Add<GroundShadows>(walls);
}

} // namespace content
