#pragma once

#include "game/ui/UiBaseItem.h"

namespace platform {
class Button;
}

namespace game::ui {
class StateButton;
}

namespace game::shell {

class RateUsStar;

/// Asks for one to five stars, and sends a player who gives four or five on to the store.
class RateUsPopup final : public ui::UiPopup {
public:
    struct Setup {
        Ref<Button> closeButton;
        Ref<ui::StateButton> rateButton;
        std::vector<Ref<RateUsStar>> stars;
    };

    static constexpr int MinStarsCountToOpenStore = 4;

    explicit RateUsPopup(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const ui::UiItemCallback& initializeCallback) override;
    void Deinitialize(const ui::UiItemCallback& deinitializeCallback) override;

private:
    void OnDisable() override;

    void Star_OnClicked(RateUsStar& chosen);
    void RateButton_OnClick();
    void CloseButton_OnClick();

    Setup setup_;
    int lastActiveStarIndex_ = 0;
};

} // namespace game::shell
