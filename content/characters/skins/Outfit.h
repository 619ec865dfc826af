#pragma once

#include "content/Vocabulary.h"
#include "platform/render/Mesh.h"
#include "platform/storage/DataNode.h"

namespace content {

/// The meshes of one costume, made of the parts in assets/characters/wardrobe.json (docs/characters.md).
struct Outfit {
    /// A fine one has rounder shapes, for icons. Throws an `AssetError`.
    static Outfit Read(const DataNode& costume, bool isFine = false);

    /// The whole figure in its hat, waving, as one rigid mesh.
    MeshPtr Portrait() const;

    /// With the head, bound to `kSkeleton`.
    MeshPtr body;
    /// Around `kHeadCenter` and `kBagMount`; null when the costume has none.
    MeshPtr hat;
    MeshPtr bag;
};

} // namespace content
