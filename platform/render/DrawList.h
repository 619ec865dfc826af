#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/View.h"

#include <array>
#include <span>

namespace platform {

/// A corner of an unlit triangle: in world space, or in screen pixels during the overlay pass.
struct DrawVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color32 color;
};

struct DrawState {
    /// Without one the vertex colours alone are drawn.
    TexturePtr texture;
    BlendMode blend = BlendMode::Alpha;
    /// On hides the triangles behind opaque things.
    bool depthTest = true;
    /// In screen pixels from the bottom-left corner.
    std::optional<Rect> clip;
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Everything one picture shows, as a single stream of lit and projected vertices and the few draw calls that cover
/// it. Filling it needs no graphics device. Triangles that cannot be seen are dropped on the way in, opaque ones are
/// grouped by state, and blended ones keep their order.
class DrawList {
public:
    /// In clip space, with its colour premultiplied.
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        Color32 color;
    };
    /// One draw call.
    struct Batch {
        TexturePtr texture;
        /// The texture is a pattern, in which mid-grey leaves the colour as it is.
        bool isPattern = false;
        bool blended = false;
        bool depthTest = true;
        std::optional<Rect> clip;
        std::vector<std::uint32_t> indices;
    };
    /// What one view draws; it starts with an empty depth buffer.
    struct Pass {
        std::optional<Color> background;
        std::vector<Batch> batches;
    };

    /// Two-sided triangles, three indices each.
    void Add(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const int> indices);
    /// Corners in order around the edge.
    void AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners);
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld);
    /// Each vertex is placed by the matrix of its bone.
    void AddMesh(const Mesh& mesh, const Material& material, std::span<const Mat4> boneToWorld);

    void BeginPass(const View& view, std::optional<Color> background);
    /// Keeps one of the slow textures that are still unpainted, and drops what is drawn with the others. A page of new
    /// icons then fills in over some frames instead of stalling one.
    void PostponeSlowTextures();
    /// Empties the list and keeps its memory, so that a frame like the last one allocates nothing.
    void Clear();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<Pass>& Passes() const { return passes_; }
    DrawStats Stats() const;

private:
    std::vector<std::uint32_t>& IndicesFor(const TexturePtr& texture, bool isPattern, bool blended, bool depthTest,
                                           const std::optional<Rect>& clip);

    View view_;
    std::vector<Vertex> vertices_;
    std::vector<Pass> passes_;
    /// The index lists of the batches before the last `Clear`, in the order in which they were made, and the first of
    /// them that no batch has taken again.
    std::vector<std::vector<std::uint32_t>> spareIndices_;
    size_t nextSpare_ = 0;
};

} // namespace platform
