/*
 * Draws a mesh either with the object's own matrix or with one matrix for each bone. `SetBones`
 * records where the mesh lies relative to each bone, `Pose` combines that with where the bones are
 * now, and `Draw` tests the resulting bounds before it queues the mesh.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

/// From local poses alone, so that it also holds under an ancestor that is scaled to nothing.
Mat4 ToAncestor(const Transform& descendant, const Transform& ancestor)
{
    if (!descendant.IsChildOf(ancestor))
        throw std::invalid_argument("The bone '" + descendant.Name() + "' is not below its renderer.");
    Mat4 matrix(1);
    // Each parent goes on the left, so the deepest pose applies first. The check above ensures
    // that the walk meets the ancestor.
    for (const Transform* node = &descendant; node != &ancestor; node = node->Parent())
        matrix = Trs(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * matrix;
    return matrix;
}

} // namespace

void MeshRenderer::SetBones(const std::vector<Transform*>& bones)
{
    bones_.clear();
    for (Transform* bone : bones)
        bones_.push_back({bone, glm::inverse(ToAncestor(*bone, GetTransform()))});
}

void MeshRenderer::Pose(std::vector<Mat4>& pose) const
{
    pose.clear();
    // A bone whose transform is gone leaves its vertices with the renderer, and keeps its slot so
    // that later bone indices still match.
    for (const Bone& bone : bones_)
        pose.push_back(bone.transform ? bone.transform->LocalToWorld() * bone.meshToBone
                                      : GetTransform().LocalToWorld());
}

Bounds MeshRenderer::BoundsOf(std::span<const Mat4> pose) const
{
    const Bounds local = mesh_ ? mesh_->LocalBounds() : Bounds{};
    // Starting from a real box keeps the world origin out of the result. The pose must not be
    // empty.
    Bounds bounds = local.Transformed(pose.front());
    for (const Mat4& matrix : pose) {
        const Bounds carried = local.Transformed(matrix);
        bounds.Encapsulate(carried.min);
        bounds.Encapsulate(carried.max);
    }
    return bounds;
}

Bounds MeshRenderer::WorldBounds() const
{
    if (!HasBones())
        return (mesh_ ? mesh_->LocalBounds() : Bounds{}).Transformed(GetTransform().LocalToWorld());
    std::vector<Mat4> pose;
    Pose(pose);
    return BoundsOf(pose);
}

void MeshRenderer::Draw(const View& view, DrawList& list)
{
    const bool hasNoSize = glm::mat3(GetTransform().LocalToWorld()) == glm::mat3(0);
    if (!mesh_ || !SharedMaterial() || hasNoSize)
        return;
    if (!HasBones()) {
        list.AddMesh(*mesh_, *SharedMaterial(), GetTransform().LocalToWorld());
        return;
    }
    Pose(pose_);
    if (view.MaySee(BoundsOf(pose_)))
        list.AddMesh(*mesh_, *SharedMaterial(), pose_);
}

} // namespace platform
