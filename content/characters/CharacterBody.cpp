#include "content/characters/CharacterBody.h"

#include "content/characters/Skeleton.h"
#include "content/characters/ViewerFacing.h"
#include "content/characters/clips/Graphs.h"
#include "content/characters/skins/Skins.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

constexpr Vec3 kCarryPoint{0, 1.05f, 1.05f};

/// The joints of one figure, in the order of `kSkeleton`.
class Bones {
public:
    explicit Bones(SceneObject& parent)
    {
        for (const Joint& joint : kSkeleton) {
            SceneObject& bone = joint.parent.empty() ? parent.AddChild(std::string(joint.name))
                                                     : Attach(std::string(joint.name), joint.parent, joint.position);
            all.push_back(&bone.GetTransform());
        }
    }

    /// A new child of a bone, at a point of the figure at rest.
    SceneObject& Attach(std::string name, std::string_view bone, Vec3 position) const
    {
        const int index = JointIndex(bone);
        return all[index]->GetObject().AddChild(std::move(name), position - kSkeleton[index].position);
    }

    std::vector<Transform*> all;
};

CharacterBody BuildFigure(SceneObject& parent, const Outfit& outfit, const AnimatorGraph& graph, bool changesSkin)
{
    SceneObject& root = parent.AddChild("Model");
    root.AddChild("Shadow").Add<BlobShadow>({.size = {1.7f, 1.7f}});
    SceneObject& carryAnchor = root.AddChild("CarryAnchor", kCarryPoint);
    SceneObject& squash = root.AddChild("Stance").AddChild("Squash");
    const Bones bones(squash);
    auto& renderer = squash.Add<MeshRenderer>({outfit.body});
    renderer.SetBones(bones.all);

    SceneObject& hatRoot = bones.Attach("HatRoot", "Head", kHeadCenter);
    level::CharacterSkinChanger* changer = nullptr;
    if (changesSkin) {
        SceneObject& bagRoot = bones.Attach("BagRoot", "Chest", kBagMount);
        changer = &root.Add<level::CharacterSkinChanger>({&renderer, &hatRoot.GetTransform(), &bagRoot.GetTransform()});
    } else {
        hatRoot.Add<MeshRenderer>({outfit.hat});
    }
    SceneObject& chest = bones.Attach("ChestCenter", "Chest", {0, 1, 0});
    return {
        root,   root.Add<Animator>({graph}), hatRoot.GetTransform(), chest.GetTransform(), carryAnchor.GetTransform(),
        changer};
}

CharacterBody BuildSkinnedFigure(SceneObject& parent, const AnimatorGraph& graph)
{
    return BuildFigure(parent, SkinOutfit(rewards::CharacterSkinType::MaskedPrisoner), graph, true);
}

CharacterBody FacingViewer(CharacterBody body)
{
    const Transform& root = body.root.GetTransform();
    body.root.Add<ViewerFacing>({root.Find("Stance"), root.FindDescendant("Neck")});
    return body;
}

} // namespace

CharacterBody BuildPrisonerBody(SceneObject& parent)
{
    return FacingViewer(BuildSkinnedFigure(parent, PrisonerGraph()));
}

CharacterBody BuildPolicemanBody(SceneObject& parent)
{
    static const Outfit uniform = Outfit::Read(DataNode::Load("characters/policeman.json"));
    return FacingViewer(BuildFigure(parent, uniform, PolicemanGraph(), false));
}

CharacterBody BuildDancerBody(SceneObject& parent)
{
    return BuildSkinnedFigure(parent, DancerGraph());
}

CharacterBody BuildWorkerBody(SceneObject& parent)
{
    return BuildSkinnedFigure(parent, WorkerGraph());
}

Ragdoll::Setup DescribeRagdoll(const CharacterBody& body)
{
    const auto bone = [&](const std::string& name) { return body.root.GetTransform().FindDescendant(name); };
    Ragdoll::Setup ragdoll{.gravityScale = 2.5f, .deathKick = {0, 5, -5}};
    ragdoll.limbs = {
        {.bone = bone("Hips"), .tip = {0, 0.1f, 0}, .radius = 0.3f, .mass = 3},
        {.bone = bone("Chest"), .tip = {0, 0.35f, 0}, .radius = 0.32f, .mass = 3, .swing = 25},
        {.bone = bone("Head"), .tip = {0, 0.6f, 0}, .radius = 0.5f, .mass = 2, .swing = 30},
    };
    for (const auto& [side, x] : {std::pair<std::string, float>{"Right", 1}, {"Left", -1}}) {
        ragdoll.limbs.push_back(
            {.bone = bone(side + "Arm"), .tip = {0.09f * x, -0.23f, 0}, .radius = 0.12f, .swing = 100});
        ragdoll.limbs.push_back({.bone = bone(side + "Forearm"), .tip = {0.06f * x, -0.25f, 0}, .radius = 0.12f});
        ragdoll.limbs.push_back({.bone = bone(side + "Leg"), .tip = {0, -0.23f, 0}, .radius = 0.14f});
        ragdoll.limbs.push_back({.bone = bone(side + "Shin"), .tip = {0, -0.2f, 0}, .radius = 0.14f, .swing = 45});
    }
    return ragdoll;
}

} // namespace content
