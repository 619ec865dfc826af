#pragma once

#include "game/builder/screens/BuilderLevelProgressBar.h"
#include "game/builder/screens/DecorationCell.h"
#include "game/rewards/currency/CurrencyRewardSenderController.h"
#include "game/shell/feedback/SoundHandle.h"
#include "game/ui/UiBaseItem.h"
#include "platform/ui/LayoutGroup.h"

namespace game::builder {

/// Lists the decorations along the bottom of the builder scene. Drags anywhere else go through to the scene.
class DecoratorScreen final : public ui::UiScreen {
public:
    struct Setup {
        Ref<Button> closeButton;
        Ref<BuilderLevelProgressBar> levelProgressBar;
        Ref<rewards::CurrencyRewardSenderController> currencySenderController;
        /// The scrolled row, whose left edge is at 0 when it shows its start.
        Ref<RectTransform> cellsRoot;
        Ref<LayoutGroup> cellsGroup;
    };

    explicit DecoratorScreen(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const ui::UiItemCallback& initializeCallback) override;
    void Deinitialize(const ui::UiItemCallback& deinitializeCallback) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHidden() override;

    void Close();
    void FillCells();
    void AddCell(DecorationType type, const DecorationInfo& info);
    void ClearCells();
    /// Scrolls to the first cell that is not complete, if there is one.
    void SetScrollStartPosition();
    void PlayBackgroundSound();
    void StopBackgroundSound();

    void Cell_OnDecorationCellUpgraded(DecorationCell& cell, bool success);
    void DecoratorCameraController_OnLookedAtDecoration(DecorationType type, Vec2 screenPosition);

    Setup setup_;
    Ref<BuilderManager> builderManager_;
    std::vector<Ref<DecorationCell>> currentCells_;
    SoundHandle ambientSoundWrapper_;
};

} // namespace game::builder
