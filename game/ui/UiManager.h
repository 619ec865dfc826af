/*
 * Hands out the parts of the interface from its setup and keeps one running number for the order
 * of canvases. Items read that number when they are initialised, raise it when their show
 * animation starts and lower it when their hide animation starts, so a later item lies over the
 * earlier ones.
 */
#pragma once

#include "game/shell/managers/AlwaysExistingManager.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiPopupManager.h"
#include "game/ui/UiScreenManager.h"

namespace game::ui {

class FadeComponent;

/// Owns the interface's camera, its two item managers, the fade and the running sorting order.
class UiManager final : public AlwaysExistingManager, public IUiManager {
public:
    using InitQueueService = InitQueueServiceAttribute<10, IUiManager>;
    // The gap between stacked canvases: an item at 0 is followed by one at 100, which leaves 1 to
    // 99 between them.
    static constexpr int OrderInLayerStep = 100;

    struct Setup {
        Ref<Camera> uiCamera;
        Ref<UiPopupManager> popupManager;
        Ref<UiScreenManager> screenManager;
        Ref<level::InGameController> inGameController;
        Ref<FadeComponent> fadeComponent;
        // Items look their sorting layer up by this name once, when they are created.
        std::string uiSortingLayerName = "UI";
    };

    explicit UiManager(Setup setup) : setup_(std::move(setup)) {}

    static void PlayUiClickSound(bool withTaptic = true);

    void Initialize() override;
    int Order() const override { return 120; }
    int ServiceId() const override { return 120; }

    // Dereferencing an empty `Ref` throws, so a part left out of the setup shows up at the first
    // use of its accessor.
    UiScreenManager& ScreenManager() const override { return *setup_.screenManager; }
    UiPopupManager& PopupManager() const override { return *setup_.popupManager; }
    level::InGameController& InGame() const override { return *setup_.inGameController; }
    Camera& UiCamera() const override { return *setup_.uiCamera; }
    const std::string& UiSortingLayerName() const override { return setup_.uiSortingLayerName; }

    int CurrentOrderInLayer() const override { return currentOrderInLayer_; }
    // Each increment needs exactly one decrement, or all later canvases are shifted by a step.
    void IncrementOrderInLayer() override { currentOrderInLayer_ += OrderInLayerStep; }
    void DecrementOrderInLayer() override { currentOrderInLayer_ -= OrderInLayerStep; }

    void FadeIn(Callback<> callback = {}) override;
    void FadeOut(Callback<> callback = {}) override;
    void FadeInOut(Callback<> inCallback = {}, Callback<> outCallback = {}) override;

private:
    Setup setup_;
    int currentOrderInLayer_ = 0;
};

} // namespace game::ui
