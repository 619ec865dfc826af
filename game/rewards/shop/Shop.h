#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/rewards/HeldEffect.h"
#include "game/rewards/shop/ProductsType.h"

namespace game::level {
class BaseCharacter;
class VirtualCamera;
} // namespace game::level

namespace game::rewards {

class ShopAnimationController;
class ShopOpenDetector;

using AnchorByProductTypeDictionary = SerializableDictionary<ProductsType, Ref<Transform>>;

/// The seller's booth in a shop level. It opens once a level, for the first prisoner who walks up to it.
class Shop final : public Component, public IFixedUpdatable {
public:
    struct Setup {
        AnchorByProductTypeDictionary signs;
        Ref<ShopAnimationController> animationController;
        Ref<ShopOpenDetector> openDetector;
        Ref<level::VirtualCamera> virtualCamera;
        Ref<Transform> idleVfxAnchor;
    };

    explicit Shop(Setup setup) : setup_(std::move(setup)) {}

    Event<bool> OnOpenedStateChanged;

    void Initialize(ProductsType productsType);
    void Deinitialize();
    void Close();

    bool IsOpened() const { return isOpened_; }
    void SetIsOpened(bool isOpened);
    level::VirtualCamera& GetVirtualCamera() const;
    /// The prisoner who opened the shop, until it closes.
    level::BaseCharacter* StoppedCharacter() const;

    void CustomFixedUpdate(float fixedDeltaTime) override;

private:
    void ShowSign(ProductsType productsType);
    void StopDetecting();
    void OpenDetector_OnCharacterDetected(level::BaseCharacter& character);

    Setup setup_;
    Ref<level::BaseCharacter> stoppedCharacter_;
    HeldEffect idleVfx_;
    bool isOpened_ = false;
};

} // namespace game::rewards
