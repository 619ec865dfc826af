/*
 * Reads props from JSON and shows them, either as live objects or merged into one still mesh.
 * Prop::Read calls itself through ReadPieces, so pieces can hold pieces to any depth, and AddTo
 * and Portrait walk the same tree. A piece's position is relative to the prop that holds it.
 */
#include "content/builder/Prop.h"

#include "platform/animation/ClipPlayer.h"

namespace content {
namespace {

constexpr std::array kTurns{&Clip::TurnX, &Clip::TurnY, &Clip::TurnZ};

std::optional<Clip> ReadMotion(const DataNode& node)
{
    // Without "seconds" there is no motion at all, and any spin, sway or bob beside it is not
    // read.
    if (!node["seconds"].Exists())
        return std::nullopt;
    Clip clip = Clip(node["seconds"].Within(0.1f, 120)).Looping();
    const float phase = node["phase"].Or(0.0f);
    const Vec3 spin = node["spin"].Or(Vec3(0));
    const Vec3 sway = node["sway"].Or(Vec3(0));
    for (int axis = 0; axis < 3; ++axis) {
        // Spin wins over sway on the same axis. A spin of (0, 360, 0) with a sway of (5, 10, 0)
        // turns fully about y and sways by 5 about x; the 10 is passed over.
        if (spin[axis] != 0)
            (clip.*kTurns[axis])("", Keys::FromTo(0, spin[axis]));
        else if (sway[axis] != 0)
            (clip.*kTurns[axis])("", Keys::Wave(sway[axis], phase));
    }
    if (node["bob"].Exists())
        clip.MoveY("", Keys::Wave(node["bob"].As<float>(), phase + 0.25f));
    return clip;
}

/// Adds the piece that `node` describes, or its "ring" of copies around z.
void ReadPieces(const DataNode& node, const ModelVocabulary& vocabulary, std::vector<Prop>& pieces)
{
    const Prop piece = Prop::Read(node, vocabulary);
    const int count = node["ring"].Or(1);
    for (int index = 0; index < count; ++index) {
        pieces.push_back(piece);
        // Only the position goes round; the copies are not turned themselves. With a ring of 4 and
        // a piece at (2, 0, 0), the second copy stands at (0, 2, 0).
        pieces.back().position = AngleAxis(360.0f * index / count, kForward) * piece.position;
    }
}

} // namespace

ModelVocabulary Prop::VocabularyOf(const DataNode& file)
{
    static const DataNode kit = DataNode::Load("builder/kit.json");
    ModelVocabulary vocabulary;
    for (const DataNode& source : {kit, file}) {
        vocabulary.AddColors(source["colors"]);
        vocabulary.AddParts(source["parts"]);
    }
    return vocabulary;
}

Prop Prop::Read(const DataNode& node, ModelVocabulary vocabulary)
{
    node.AllowOnly(
        {"name", "colors", "shapes", "outskirts", "pieces", "at", "ring", "seconds", "phase", "spin", "sway", "bob"});
    // The vocabulary is this call's own copy, so these colours reach the node's pieces but not its
    // siblings or the caller.
    vocabulary.AddColors(node["colors"]);
    Prop prop{.mesh = ReadModel(node["shapes"], vocabulary).Build(),
              .position = node["at"].Or(Vec3(0)),
              .motion = ReadMotion(node)};
    if (node["outskirts"].Exists())
        prop.outskirts = ReadModel(node["outskirts"], vocabulary).Build();
    for (const DataNode& piece : node["pieces"].Items())
        ReadPieces(piece, vocabulary, prop.pieces);
    return prop;
}

void Prop::AddTo(SceneObject& parent) const
{
    SceneObject& object = parent.AddChild("Prop", position);
    object.Add<MeshRenderer>({mesh});
    if (outskirts)
        object.AddChild("Outskirts").Add<MeshRenderer>({outskirts});
    for (const Prop& piece : pieces)
        piece.AddTo(object);
    if (motion)
        object.Add<ClipPlayer>({.clip = *motion, .playsOnEnable = true});
}

MeshPtr Prop::Portrait() const
{
    Model whole;
    whole.Add(mesh).At(position);
    // A piece's portrait already includes its own offset, so adding this position gives the sum: a
    // piece at (1, 0, 0) in a prop at (0, 3, 0) lands at (1, 3, 0).
    for (const Prop& piece : pieces)
        whole.Add(piece.Portrait()).At(position);
    return whole.Build();
}

} // namespace content
