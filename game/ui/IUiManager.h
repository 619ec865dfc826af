#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Callback.h"

#include <string>

namespace platform {
class Camera;
}

namespace game::level {
class InGameController;
}

namespace game::ui {

class UiPopupManager;
class UiScreenManager;

/// The way to the screens, the popups and the full-screen fade.
class IUiManager {
public:
    virtual ~IUiManager() = default;

    virtual UiScreenManager& ScreenManager() const = 0;
    virtual UiPopupManager& PopupManager() const = 0;
    /// The parent of the widgets that float over the level. Their anchored positions are screen pixels.
    virtual level::InGameController& InGame() const = 0;
    virtual Camera& UiCamera() const = 0;
    virtual const std::string& UiSortingLayerName() const = 0;

    /// The sorting order that puts a canvas over everything shown now.
    virtual int CurrentOrderInLayer() const = 0;
    virtual void IncrementOrderInLayer() = 0;
    virtual void DecrementOrderInLayer() = 0;

    /// Covers the screen. A fade that is still running ends at once, and its callback runs.
    virtual void FadeIn(Callback<> callback = {}) = 0;
    virtual void FadeOut(Callback<> callback = {}) = 0;
    virtual void FadeInOut(Callback<> inCallback = {}, Callback<> outCallback = {}) = 0;
};

/// The registered manager, as in `Ui().ScreenManager().HideCurrent()`. Throws before start-up has registered it.
IUiManager& Ui();

} // namespace game::ui
