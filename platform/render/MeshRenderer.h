#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

/// Shows a mesh at its object, or spread over a set of bones.
class MeshRenderer final : public Renderer {
public:
    struct Setup {
        MeshPtr mesh;
        MaterialPtr material = Material::Default();
    };

    MeshRenderer() : Renderer(Material::Default()) {}
    explicit MeshRenderer(Setup setup) : Renderer(std::move(setup.material)), mesh_(std::move(setup.mesh)) {}

    const MeshPtr& SharedMesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

    /// Binds the mesh to these transforms as they stand now: from here on each vertex moves rigidly with the one that
    /// `Mesh::bones` names. The binding outlasts a change of mesh.
    void SetBones(const std::vector<Transform*>& bones);
    bool HasBones() const { return !bones_.empty(); }

    Bounds WorldBounds() const override;
    void Draw(const View& view, DrawList& list) override;

private:
    struct Bone {
        Ref<Transform> transform;
        Mat4 meshToBone;
    };

    /// Each bone's matrix from the mesh to the world.
    void Pose(std::vector<Mat4>& pose) const;
    /// As if any bone could carry the whole mesh.
    Bounds BoundsOf(std::span<const Mat4> pose) const;

    MeshPtr mesh_;
    std::vector<Bone> bones_;
    /// Kept from frame to frame, so that drawing allocates nothing.
    std::vector<Mat4> pose_;
};

} // namespace platform
