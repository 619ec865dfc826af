#pragma once

#include "game/ui/UiBaseItem.h"

namespace platform {
class Button;
}

namespace game::ui {

/// Follows a lost level, and leads back to the start screen through a restart.
class FailScreen final : public UiScreen {
public:
    struct Setup {
        Ref<Button> restartButton;
    };

    explicit FailScreen(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const UiItemCallback& initializeCallback) override;
    void Deinitialize(const UiItemCallback& deinitializeCallback) override;

private:
    void OnShown() override;
    void RestartButton_OnClick();
    void Close();

    Setup setup_;
};

} // namespace game::ui
