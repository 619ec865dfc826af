#pragma once

#include "game/Vocabulary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/ObjectTemplate.h"

namespace game::level {

/// What one prisoner skin is made of.
class CharacterSkin final : public Asset {
public:
    struct Setup {
        MaterialPtr bodyMaterial;
        /// The figure in its clothes, for the bones that every character has. Without one the body keeps its mesh.
        MeshPtr bodyMesh;
        /// With a `Hat` and a `Bag` at their roots; either may be missing.
        TemplatePtr hatPrefab;
        TemplatePtr bagPrefab;
    };

    explicit CharacterSkin(Setup setup) : setup_(std::move(setup)) {}

    const MaterialPtr& BodyMaterial() const { return setup_.bodyMaterial; }
    const MeshPtr& BodyMesh() const { return setup_.bodyMesh; }
    const TemplatePtr& HatPrefab() const { return setup_.hatPrefab; }
    const TemplatePtr& BagPrefab() const { return setup_.bagPrefab; }

private:
    Setup setup_;
};

} // namespace game::level
