#pragma once

#include "game/Vocabulary.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace game::ui {

/// The button that declines an offer. It fades in, and can be pressed only once it is fully there.
class ButtonNoThanks final : public Component {
public:
    struct Setup {
        Ref<CanvasGroup> noThanksCanvasGroup;
        Ref<Button> noThanksButton;
    };

    explicit ButtonNoThanks(Setup setup) : setup_(std::move(setup)) {}

    void AddListener(const Callback<>& clickCallback) { setup_.noThanksButton->OnClick.Subscribe(clickCallback); }
    void RemoveListener(const Callback<>& clickCallback) { setup_.noThanksButton->OnClick.Unsubscribe(clickCallback); }
    void SetVisible(bool isVisible);

private:
    Setup setup_;
};

} // namespace game::ui
