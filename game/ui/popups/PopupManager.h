#pragma once

#include "framework/core/singletons/SingletonBehaviour.h"
#include "game/Vocabulary.h"
#include "platform/scene/ObjectTemplate.h"

namespace game::ui {

/// Makes the self-contained message popups.
class PopupManager final : public SingletonBehaviour<PopupManager> {
public:
    struct Setup {
        /// With a `MessagePopup` on its root.
        TemplatePtr messagePopupPrefab;
        /// With a `BasePopup` on its root; may be null.
        TemplatePtr noInternetPopupPrefab;
    };

    explicit PopupManager(Setup setup) : setup_(std::move(setup)) {}

    /// Shows a popup under `messageHandler`. Without a message it says that there is no connection.
    void ShowMessagePopup(Callback<bool> callback, std::string message, Transform* messageHandler);

private:
    Setup setup_;
};

} // namespace game::ui
