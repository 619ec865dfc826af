/*
 * Builds a row of decoration cells for one visit and takes it apart at the end. Each cell handles
 * its own video and upgrade and reports the outcome, to which the screen adds an explosion and a
 * delayed cheer. Initialize has to store the manager before FillCells asks it for the decorations,
 * and the scroll position is set last, when every cell has its look.
 */
#include "game/builder/screens/DecoratorScreen.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/decoration/DecoratorCameraController.h"
#include "game/builder/screens/Cheers.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/shell/state/GameStatistics.h"
#include "game/ui/UiManager.h"
#include "platform/tween/Tweens.h"

namespace game::builder {

void DecoratorScreen::OnCreate()
{
    UiScreen::OnCreate();
    // Children that came with the row would push the cells along, while SetScrollStartPosition
    // counts the cells alone.
    for (Transform* placeholder : setup_.cellsRoot->GetTransform().Children())
        placeholder->GetObject().Destroy();
}

void DecoratorScreen::Initialize(const ui::UiItemCallback& initializeCallback)
{
    UiScreen::Initialize(initializeCallback);
    builderManager_ = Game().Builder();
    setup_.levelProgressBar->Initialize();
    setup_.currencySenderController->Initialize();
    FillCells();
    setup_.closeButton->OnClick.Subscribe(this, &DecoratorScreen::Close);
    DecoratorCameraController::OnLookedAtDecoration.Subscribe(
        this, &DecoratorScreen::DecoratorCameraController_OnLookedAtDecoration);
}

void DecoratorScreen::Deinitialize(const ui::UiItemCallback& deinitializeCallback)
{
    setup_.levelProgressBar->Deinitialize();
    setup_.currencySenderController->Deinitialize();
    ClearCells();
    setup_.closeButton->OnClick.UnsubscribeAll(this);
    DecoratorCameraController::OnLookedAtDecoration.UnsubscribeAll(this);
    UiScreen::Deinitialize(deinitializeCallback);
}

void DecoratorScreen::OnShow()
{
    UiScreen::OnShow();
    GameStats().SetIsDecoratorScreenShownInCurrentSession(true);
    PlayBackgroundSound();
}

void DecoratorScreen::OnHidden()
{
    UiScreen::OnHidden();
    StopBackgroundSound();
}

void DecoratorScreen::Close()
{
    ui::UiManager::PlayUiClickSound(true);
    ui::Ui().ScreenManager().HideCurrent();
}

void DecoratorScreen::FillCells()
{
    // Drops an earlier row first, so that filling again does not list the decorations twice.
    ClearCells();
    for (const DecorationType type : builderManager_->AvailableDecorations()) {
        // A type without info is logged and left out, so the row can be shorter than the list of
        // decorations. Later positions count cells, not types.
        if (const DecorationInfo* info = builderManager_->TryGetDecorationInfo(type))
            AddCell(type, *info);
        else
            CustomDebug::LogErrorFormat("Can't find decoration info for {0}", type);
    }
    SetScrollStartPosition();
}

void DecoratorScreen::AddCell(DecorationType type, const DecorationInfo& info)
{
    const TemplatePtr cellTemplate = ContentStorage::Instance().PrefabByType(CommonPrefabType::DecorationCell);
    auto* const cell = ObjectCreator::CreateObject<DecorationCell>(cellTemplate, &setup_.cellsRoot->GetTransform());
    // Picks the cell's look, which SetScrollStartPosition needs for IsComplete.
    cell->Initialize(type, info);
    cell->OnDecorationCellUpgraded.Subscribe(this, &DecoratorScreen::Cell_OnDecorationCellUpgraded);
    currentCells_.push_back(cell);
}

void DecoratorScreen::ClearCells()
{
    // The list is emptied before the cells are taken apart, so nothing that happens on the way can
    // reach a half-removed cell through currentCells_.
    for (const Ref<DecorationCell>& cell : std::exchange(currentCells_, {})) {
        if (!cell)
            continue;
        cell->OnDecorationCellUpgraded.UnsubscribeAll(this);
        // Has to come before Destroy: it drops the cell's subscription to the builder manager,
        // which outlives the row and would go on reporting level changes to it.
        cell->Deinitialize();
        cell->GetObject().Destroy();
    }
}

void DecoratorScreen::SetScrollStartPosition()
{
    const auto first = std::ranges::find_if(currentCells_, [](const auto& cell) { return !cell->IsComplete(); });
    // With every decoration complete, or no cells at all, the row stays where it is.
    if (first == currentCells_.end())
        return;
    // Until the row has its full length, the scroll view would pull it back.
    LayoutGroup::Rebuild(setup_.cellsRoot->GetObject());
    // The distance from one cell's left edge to the next, taking all cells to be as wide as this
    // one. With a width of 200, a spacing of 20 and a left padding of 30, the third cell starts at
    // 30 + 220 * 2 = 470, so the row moves to -470 and that cell lands at the left edge.
    const float pitch = RectOf(**first).Size().x + setup_.cellsGroup->Spacing();
    const float x = setup_.cellsGroup->Padding().left + pitch * static_cast<float>(first - currentCells_.begin());
    setup_.cellsRoot->SetAnchoredPosition({-x, setup_.cellsRoot->AnchoredPosition().y});
}

void DecoratorScreen::PlayBackgroundSound()
{
    // A handle still held means the ambience was started and not stopped, so a second show does
    // not lay another over it. StopBackgroundSound empties the handle, which lets the next show
    // play it again.
    if (!ambientSoundWrapper_)
        ambientSoundWrapper_ = Game().Sounds()->Play(SoundsKeys::ambience_building);
}

void DecoratorScreen::StopBackgroundSound()
{
    Game().Sounds()->Stop(std::exchange(ambientSoundWrapper_, {}));
}

void DecoratorScreen::Cell_OnDecorationCellUpgraded(DecorationCell&, bool success)
{
    // A video that earned nothing gets neither explosion nor cheer.
    if (!success)
        return;
    Game().Sounds()->Play(SoundsKeys::Bomb_explosion);
    Tweens::After(this, kCheerDelay, &PlayRandomCheer);
}

void DecoratorScreen::DecoratorCameraController_OnLookedAtDecoration(DecorationType type, Vec2)
{
    // The camera may also look at a decoration with stages still to go. Those are passed over, as
    // DecorationCell adds the upgrade reward only with the last stage.
    if (builderManager_->IsDecorationFullyUpgraded(type))
        setup_.currencySenderController->AddCurrency(0);
}

} // namespace game::builder
