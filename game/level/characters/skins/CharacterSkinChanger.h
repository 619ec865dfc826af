#pragma once

#include "game/Vocabulary.h"
#include "game/rewards/CharacterSkinType.h"
#include "platform/scene/Component.h"

#include <memory>

namespace platform {
class MeshRenderer;
struct Material;
} // namespace platform

namespace game::level {

class Bag;
class Hat;

/// Dresses a character model in a skin from the catalogue: its body, its hat and its bag.
class CharacterSkinChanger final : public Component {
public:
    struct Setup {
        Ref<MeshRenderer> bodyRenderer;
        /// A model without one of these never wears that piece.
        Ref<Transform> hatRoot;
        Ref<Transform> bagRoot;
    };

    explicit CharacterSkinChanger(Setup setup) : setup_(std::move(setup)) {}

    /// Hides the bag.
    void Initialize() { SetIsBagVisible(false); }
    void Deinitialize() {}

    bool IsBagVisible() const;
    void SetIsBagVisible(bool isVisible);

    rewards::CharacterSkinType CurrentSkin() const { return currentSkin_; }
    /// A skin that the catalogue lacks leaves the body without a material, and so unseen.
    void SetCurrentSkin(rewards::CharacterSkinType skinType);
    void ApplySkin(rewards::CharacterSkinType skinType) { SetCurrentSkin(skinType); }

    /// Puts one material on the body, the hat and the bag until `ResetMaterials`.
    void SetCommonMaterial(const std::shared_ptr<Material>& material);
    void ResetMaterials();

private:
    void Undress();

    Setup setup_;
    rewards::CharacterSkinType currentSkin_ = rewards::CharacterSkinType::None;
    Ref<Hat> currentHat_;
    Ref<Bag> currentBag_;
    std::shared_ptr<Material> defaultBodyMaterial_;
    std::shared_ptr<Material> defaultHatMaterial_;
    std::shared_ptr<Material> defaultBagMaterial_;
};

} // namespace game::level
