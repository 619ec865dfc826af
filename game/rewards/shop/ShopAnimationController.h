#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
}

namespace game::rewards {

/// The seller in the booth, who greets the prisoners and sees them off.
class SellerAnimationController final : public Component {
public:
    struct Setup {
        Ref<Animator> animator;
    };

    explicit SellerAnimationController(Setup setup) : setup_(std::move(setup)) {}

    void Open();
    void Close();

private:
    Setup setup_;
};

/// Opens and closes the booth together with its seller. Both animators answer to "Open" and "Close".
class ShopAnimationController final : public Component {
public:
    struct Setup {
        Ref<Animator> animator;
        Ref<SellerAnimationController> seller;
    };

    explicit ShopAnimationController(Setup setup) : setup_(std::move(setup)) {}

    bool IsOpened() const { return isOpened_; }
    void SetIsOpened(bool isOpened);

private:
    Setup setup_;
    bool isOpened_ = false;
};

} // namespace game::rewards
