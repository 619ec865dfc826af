/*
 * Declares a popup whose one control is a close button, with the click handling kept private in
 * the base class.
 */
#pragma once

#include "game/ui/UiBaseItem.h"

namespace platform {
class Button;
}

namespace game::ui {

/// A popup that only tells the player something and is closed.
class NoticePopup : public UiPopup {
public:
    struct Setup {
        Ref<Button> closeButton;
    };

    explicit NoticePopup(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const UiItemCallback& initializeCallback) override;
    void Deinitialize(const UiItemCallback& deinitializeCallback) override;

private:
    void CloseButton_OnClick();

    Setup setup_;
};

// Adds no behaviour, only a distinct type; the constructor is inherited, so it takes the same
// Setup.
class NoInternetPopup final : public NoticePopup {
public:
    using NoticePopup::NoticePopup;
};

class NoVideoPopup final : public NoticePopup {
public:
    using NoticePopup::NoticePopup;
};

} // namespace game::ui
