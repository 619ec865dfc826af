#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
}

namespace game::shell {

/// One star of the rating row.
class RateUsStar final : public Component {
public:
    struct Setup {
        /// Shown while the star is lit.
        Ref<SceneObject> foregroundStar;
        Ref<Button> button;
    };

    Event<RateUsStar&> OnClicked;

    explicit RateUsStar(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(int index) { index_ = index; }
    int Index() const { return index_; }

    /// Whether it is lit.
    bool IsActive() const;
    void SetIsActive(bool isActive);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Button_OnClick() { OnClicked.Raise(*this); }

    Setup setup_;
    int index_ = 0;
};

} // namespace game::shell
