/*
 * Builds the animated figures and describes their ragdoll. Each public builder picks an outfit, a
 * graph and a few options, and `BuildFigure` turns them into a tree: model root, stance, squash
 * node, then the bones with the mounts for hat, bag and chest. The skinned mesh sits on the squash
 * node and is bound to the bones. Clips, the ragdoll and the mounts find bones by joint name, so
 * those names have to agree with `kSkeleton`.
 */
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
    // A joint's parent must stand before it in `kSkeleton`, because `Attach` looks the parent up
    // among the bones made so far.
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
        // Joint positions are given in the space of the whole figure, so the bone's own is
        // subtracted: a point at height 1.5 on a bone at height 1 gets a local height of 0.5.
        return all[index]->GetObject().AddChild(std::move(name), position - kSkeleton[index].position);
    }

    // Indexed by `JointIndex` and handed to the renderer as it is, so the order must stay that of
    // `kSkeleton`.
    std::vector<Transform*> all;
};

// Holds the outfit and the graph by reference, so it is meant to last only for the call to
// `BuildFigure`.
struct Role {
    const Outfit& outfit;
    const AnimatorGraph& graph;
    bool changesSkin = true;
    /// Stands in a level, whose camera looks at it from the side.
    bool isSideOn = false;
    /// How far behind its origin the figure is shown.
    float setBack = 0;
};

CharacterBody BuildFigure(SceneObject& parent, const Role& role)
{
    SceneObject& root = parent.AddChild("Model");
    root.AddChild("Shadow", {0, 0, -role.setBack}).Add<BlobShadow>({.size = {1.7f, 1.7f}});
    // Hangs from the root and not from the stance, so `setBack` doesn't move it: for a figure set
    // back by 0.3 it lies 1.35 ahead of the stance instead of 1.05.
    Transform& carryAnchor = root.AddChild("CarryAnchor", kCarryPoint).GetTransform();
    SceneObject& stance = root.AddChild("Stance", {0, 0, -role.setBack});
    SceneObject& squash = stance.AddChild("Squash");
    const Bones bones(squash);
    auto& renderer = squash.Add<MeshRenderer>({role.outfit.body});
    renderer.SetBones(bones.all);
    if (role.isSideOn)
        root.Add<ViewerFacing>({&stance.GetTransform(), bones.all[JointIndex("Neck")]});

    Transform& hatRoot = bones.Attach("HatRoot", "Head", kHeadCenter).GetTransform();
    level::CharacterSkinChanger* changer = nullptr;
    // With a changer, the hat and bag mounts are created bare and passed to it. Without one, the
    // outfit's hat is fixed on here, no bag mount is made, and `skinChanger` stays null.
    if (role.changesSkin) {
        Transform& bagRoot = bones.Attach("BagRoot", "Chest", kBagMount).GetTransform();
        changer = &root.Add<level::CharacterSkinChanger>({&renderer, &hatRoot, &bagRoot});
    } else {
        hatRoot.GetObject().Add<MeshRenderer>({role.outfit.hat});
    }
    Transform& chest = bones.Attach("ChestCenter", "Chest", {0, 1, 0}).GetTransform();
    // Last, because under an active parent the animator looks for what it drives at once.
    return {root, root.Add<Animator>({role.graph}), hatRoot, chest, carryAnchor, changer};
}

const Outfit& DefaultOutfit()
{
    return SkinOutfit(rewards::CharacterSkinType::MaskedPrisoner);
}

} // namespace

CharacterBody BuildPrisonerBody(SceneObject& parent)
{
    // The head is wider than the collider and leans forward, so it would sink into the wall that he waits at.
    return BuildFigure(parent,
                       {.outfit = DefaultOutfit(), .graph = PrisonerGraph(), .isSideOn = true, .setBack = 0.3f});
}

CharacterBody BuildPolicemanBody(SceneObject& parent)
{
    // Static, so the file is read for the first policeman and the outfit is shared by those after
    // him.
    static const Outfit uniform = Outfit::Read(DataNode::Load("characters/policeman.json"));
    return BuildFigure(parent, {.outfit = uniform, .graph = PolicemanGraph(), .changesSkin = false, .isSideOn = true});
}

CharacterBody BuildDancerBody(SceneObject& parent)
{
    // The remaining fields of `Role` keep their defaults: the figure gets a skin changer, no
    // `ViewerFacing` and no set-back.
    return BuildFigure(parent, {DefaultOutfit(), DancerGraph()});
}

CharacterBody BuildWorkerBody(SceneObject& parent)
{
    return BuildFigure(parent, {DefaultOutfit(), WorkerGraph()});
}

CharacterBody BuildIdlerBody(SceneObject& parent)
{
    return BuildFigure(parent, {DefaultOutfit(), IdlerGraph()});
}

CharacterBody BuildSellerBody(SceneObject& parent, const AnimatorGraph& graph)
{
    static const Outfit finery = Outfit::Read(DataNode::Load("characters/seller.json"));
    return BuildFigure(parent, {.outfit = finery, .graph = graph, .changesSkin = false});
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
    // `x` mirrors the sideways part of the arm tips: the right arm's is 0.09 and the left's -0.09.
    // The legs point straight down and need no mirroring. Limbs that give no mass or swing take
    // the defaults of the limb type.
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
