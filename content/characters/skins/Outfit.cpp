/*
 * Turns a costume's data into meshes: a body with its head, bound to the skeleton, and an optional
 * hat and bag. Shapes are read through a vocabulary of bones, parts and colours, drawn from the
 * shared wardrobe and the costume itself. A portrait is made from a finished outfit by posing a
 * copy of its body and joining the hat to it.
 */
#include "content/characters/skins/Outfit.h"

#include "content/characters/Skeleton.h"
#include "platform/model/ModelText.h"

namespace content {
namespace {

const DataNode& Wardrobe()
{
    static const DataNode wardrobe = DataNode::Load("characters/wardrobe.json");
    return wardrobe;
}

ModelVocabulary VocabularyOf(const DataNode& costume)
{
    ModelVocabulary vocabulary;
    for (const Joint& joint : kSkeleton)
        vocabulary.bones.emplace_back(joint.name);
    for (const auto& [group, parts] : Wardrobe()["parts"].Fields())
        vocabulary.AddParts(parts);
    vocabulary.AddColors(Wardrobe()["colors"]);
    vocabulary.AddColors(costume["colors"]);
    // Followers come after both sets of colours, so that they can copy one the costume brings.
    // Each is added to the same table, so a later one may follow an earlier one, and try_emplace
    // keeps a colour the costume has set itself.
    for (const auto& [name, leader] : Wardrobe()["follows"].Fields()) {
        const auto color = vocabulary.colors.find(leader.As<std::string>());
        if (color == vocabulary.colors.end())
            leader.Fail("is not a colour named before it");
        vocabulary.colors.try_emplace(name, color->second);
    }
    return vocabulary;
}

/// Shapes that name no bone go to `bone`.
MeshPtr ReadOnBone(const DataNode& shapes, const ModelVocabulary& vocabulary, std::string_view bone)
{
    const MeshPtr mesh = ReadModel(shapes, vocabulary).Build();
    // A 0 means that no bone was named. Resizing first gives that 0 to vertices without an entry,
    // so the replacement below reaches them too.
    mesh->bones.resize(mesh->vertices.size());
    std::ranges::replace(mesh->bones, 0, JointIndex(bone));
    return mesh;
}

MeshPtr ReadIfPresent(const DataNode& shapes, const ModelVocabulary& vocabulary)
{
    return shapes.Exists() ? ReadModel(shapes, vocabulary).Build() : nullptr;
}

/// Turns an arm, from its shoulder down, out to the side.
void SpreadArm(Mesh& mesh, const std::string& side, float degrees)
{
    const int arm = JointIndex(side + "Arm");
    const int forearm = JointIndex(side + "Forearm");
    const Vec3 shoulder = kSkeleton[arm].position;
    // The sign of the shoulder's x mirrors the turn, so a positive angle lifts either arm outward.
    const Quat turn = AngleAxis(degrees * Sign(shoulder.x), kForward);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (mesh.bones[i] != arm && mesh.bones[i] != forearm)
            continue;
        mesh.vertices[i] = shoulder + turn * (mesh.vertices[i] - shoulder);
        mesh.normals[i] = turn * mesh.normals[i];
    }
}

} // namespace

Outfit Outfit::Read(const DataNode& costume, bool isFine)
{
    costume.AllowOnly({"colors", "body", "head", "hat", "bag"});
    ModelVocabulary vocabulary = VocabularyOf(costume);
    // Must be set before any shape is read, as the vocabulary goes along with each reading.
    vocabulary.isFine = isFine;
    Model figure;
    figure.Add(ReadOnBone(costume["body"], vocabulary, "Chest"));
    figure.Add(ReadOnBone(costume["head"], vocabulary, "Head")).At(kHeadCenter);
    return {figure.Build(), ReadIfPresent(costume["hat"], vocabulary), ReadIfPresent(costume["bag"], vocabulary)};
}

MeshPtr Outfit::Portrait() const
{
    // The body is shared with whoever wears the outfit, so the arms are turned on a copy.
    const auto figure = std::make_shared<Mesh>(*body);
    SpreadArm(*figure, "Right", 100);
    SpreadArm(*figure, "Left", 12);
    // Bounds fixed for the body would not allow for the raised arm and the hat.
    figure->fixedBounds.reset();
    if (hat)
        figure->Append(*hat, glm::translate(Mat4(1), kHeadCenter));
    return figure;
}

} // namespace content
