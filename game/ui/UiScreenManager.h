#pragma once

#include "game/ui/UiBaseManager.h"
#include "game/ui/UiScreenType.h"

namespace game::ui {

/// Shows one screen at a time. From the start of a screen's hide animation, none is active.
class UiScreenManager final : public UiBaseManager<UiScreen, UiScreenType> {
public:
    using UiBaseManager::UiBaseManager;

    /// Does nothing, and calls nothing, while a screen is active.
    ///
    ///     Show<RouletteScreen>(UiScreenType::Roulette, {this, [this](RouletteScreen* screen) { ... }});
    template <class T = UiScreen>
    void Show(UiScreenType type, std::type_identity_t<Callback<T*>> initializeCallback = {},
              Callback<> showCallback = {}, Callback<> shownCallback = {})
    {
        ShowScreen(type, AsItemCallback(std::move(initializeCallback)), std::move(showCallback),
                   std::move(shownCallback));
    }

    /// Does nothing, and calls nothing, when no screen is active or it was already told to hide.
    void HideCurrent(Callback<UiScreen*> deinitializeCallback = {}, Callback<> hideCallback = {},
                     Callback<> hiddenCallback = {});

    /// `HideCurrent`, and `Show` when the old screen is fully hidden.
    void HideCurrentAndShow(UiScreenType type, Callback<UiScreen*> deinitializeCallback = {},
                            Callback<> hideCallback = {}, Callback<> hiddenCallback = {},
                            Callback<UiScreen*> initializeCallback = {}, Callback<> showCallback = {},
                            Callback<> shownCallback = {});

private:
    void ShowScreen(UiScreenType type, const UiItemCallback& initializeCallback, Callback<> showCallback,
                    Callback<> shownCallback);
};

} // namespace game::ui
