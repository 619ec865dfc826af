#pragma once

#include "content/Vocabulary.h"
#include "platform/animation/Clip.h"
#include "platform/model/ModelText.h"

namespace content {

/// A model of the builder scene, with the pieces of it that move by themselves. docs/builder.md gives the format.
struct Prop {
    /// The colours and parts that every prop may use, with those of `file` added.
    static ModelVocabulary VocabularyOf(const DataNode& file);
    static Prop Read(const DataNode& node, ModelVocabulary vocabulary);

    /// Shows it on a new child of `parent`, and sets its pieces going.
    void AddTo(SceneObject& parent) const;
    /// At rest and without its outskirts, as an icon shows it.
    MeshPtr Portrait() const;

    MeshPtr mesh;
    /// What stands too far out to be in its picture; may be null.
    MeshPtr outskirts;
    Vec3 position{0};
    std::optional<Clip> motion;
    std::vector<Prop> pieces;
};

} // namespace content
