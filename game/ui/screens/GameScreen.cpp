/*
 * Drives the overlay of a running level: key slots, the first-level tutorial, the restart and
 * finish buttons, and a developer cross that follows the pointer. Initialize sets the starting
 * state and subscribes to buttons, static events and the updater; Deinitialize has to release all
 * of them. A restart is a chain of callbacks: fade in, restart the level, show the start screen,
 * fade out, and enable the button again.
 */
#include "game/ui/screens/GameScreen.h"

#include "framework/core/scheduling/Scheduler.h"
#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelsOrderManager.h"
#include "game/level/objects/PerfectsController.h"
#include "game/rewards/ResultFlowManager.h"
#include "game/shell/catalogue/CommonPrefabType.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/shell/state/GameStatistics.h"
#include "game/ui/UiManager.h"
#include "game/ui/widgets/Effects.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

namespace game::ui {
namespace {

// Slots are indexed from 0 to 2.
constexpr int kKeySlots = 3;

} // namespace

void GameScreen::Initialize(const UiItemCallback& initializeCallback)
{
    UiScreen::Initialize(initializeCallback);
    InitializeKeys();
    CheckTutorial();
    setup_.restartButton->OnClick.Subscribe(this, &GameScreen::RestartButton_OnClick);
    setup_.finishButton->OnClick.Subscribe(this, &GameScreen::FinishButton_OnClick);
    // Shop levels offer no restart, so the whole root is hidden and not just the button.
    setup_.restartButtonRoot->SetActive(Game().LevelsOrder()->OrderedLevelCategory() != level::LevelCategoryType::Shop);
    GameStatistics::OnGameplayKeysCountChanged.Subscribe(this, &GameScreen::GameStatistics_OnGameplayKeysCountChanged);
    CustomDevContent::OnCrossActivated.Subscribe(this, &GameScreen::DevContent_OnCrossActivated);
    setup_.perfectsController->Initialize();
    Updater::Instance().Register(this);
}

void GameScreen::Deinitialize(const UiItemCallback& deinitializeCallback)
{
    // Stops the frame updates before the rest is taken down, and the pending tutorial task next,
    // since its lambda uses this screen.
    Updater::Instance().Unregister(this);
    CancelTutorialHiding();
    setup_.restartButton->OnClick.UnsubscribeAll(this);
    setup_.finishButton->OnClick.UnsubscribeAll(this);
    GameStatistics::OnGameplayKeysCountChanged.UnsubscribeAll(this);
    CustomDevContent::OnCrossActivated.UnsubscribeAll(this);
    setup_.perfectsController->Deinitialize();
    UiScreen::Deinitialize(deinitializeCallback);
}

void GameScreen::InitializeKeys()
{
    const int keys = GameStats().GameplayKeys();
    // With two keys, slots 0 and 1 are lit and slot 2 is dark. No particles play, because these
    // keys were collected earlier.
    for (int index = 0; index < kKeySlots; ++index)
        ActivateKey(index, index < keys, false);
}

void GameScreen::ActivateKey(int index, bool isActive, bool shouldSpawnParticles)
{
    // An index without an entry is ignored, such as -1 from a count of 0.
    const KeyInfo* const key = setup_.keysByNumber.TryGetValue(index);
    if (!key)
        return;
    key->icon->SetEnabled(isActive);
    key->overlay->SetEnabled(isActive);
    if (shouldSpawnParticles)
        PlayEffectOn("VFX_GUI_Get_Key_ingame", key->icon->GetTransform());
}

void GameScreen::GameStatistics_OnGameplayKeysCountChanged(int count)
{
    // Lights only the newest key: a count of 2 lights slot 1 and plays its effect. Slots are
    // darkened only by InitializeKeys.
    ActivateKey(count - 1, true, true);
}

void GameScreen::CheckTutorial()
{
    const bool isFirstLevel = GameStats().CurrentLevel() <= 1;
    setup_.startTutorialRoot->SetActive(isFirstLevel);
    if (!isFirstLevel)
        return;
    // Drops an earlier pending task, so that it cannot hide the tutorial too soon.
    CancelTutorialHiding();
    const auto hide = [this] {
        setup_.startTutorialRoot->SetActive(false);
        // Forgets the finished task, so that CancelTutorialHiding does not try to unschedule it.
        hideTutorialTask_ = nullptr;
    };
    hideTutorialTask_ = Scheduler::Instance().CallMethodWithDelay(this, hide, TutorialHideDelay);
}

void GameScreen::CancelTutorialHiding()
{
    if (hideTutorialTask_)
        Scheduler::Instance().UnscheduleTask(std::exchange(hideTutorialTask_, nullptr));
}

void GameScreen::RestartButton_OnClick()
{
    UiManager::PlayUiClickSound(true);
    // Blocks a second click during the fade; EndRestart enables the button again on both ways out
    // of RestartUnderCover.
    setup_.restartButton->SetInteractable(false);
    Ui().FadeIn({this, &GameScreen::RestartUnderCover});
}

void GameScreen::RestartUnderCover()
{
    const level::LevelBase* const level = Game().Level()->CurrentLevel();
    // The level can end or the screen can close while the cover is fading in. In that case the
    // restart is dropped.
    const bool hasLevelEnded = !IsOpen() || !level || level->IsCompleted();
    if (hasLevelEnded) {
        EndRestart();
        // A result sequence that has begun goes on under this cover, and lifts it itself.
        if (!Game().ResultFlow()->IsProcessActive())
            Ui().FadeOut();
        return;
    }

    const auto uncover = [this] { Ui().FadeOut({this, &GameScreen::EndRestart}); };
    // Takes its copy of uncover by value, because it runs after this function may have returned.
    const auto showStart = [this, uncover] {
        Ui().ScreenManager().HideCurrentAndShow(UiScreenType::Start, {}, {}, {}, {}, {this, uncover});
    };
    SetInputLocked(true);
    Game().Level()->Restart({this, showStart});
}

void GameScreen::EndRestart()
{
    setup_.restartButton->SetInteractable(true);
}

void GameScreen::FinishButton_OnClick()
{
    UiManager::PlayUiClickSound(true);
    if (level::LevelBase* level = Game().Level()->CurrentLevel())
        level->CompleteLevel();
}

void GameScreen::CustomUpdate(float)
{
    // Switching the cross off is handled by DevContent_OnCrossActivated, so nothing needs removing
    // here.
    if (!CustomDevContent::isActiveCross)
        return;
    if (!Input::IsPointerDown()) {
        RemoveCross();
        return;
    }
    if (!activeCross_)
        activeCross_ = ObjectCreator::CreateObject(ContentStorage::Instance().PrefabByType(CommonPrefabType::Cross),
                                                   &GetTransform());
    Transform& cross = activeCross_->GetTransform();
    cross.SetPosition(Ui().UiCamera().ScreenToWorldPoint({Input::PointerPosition(), 0}));
    // The conversion from screen to world can leave a depth; x and y are kept and the local z is
    // set to 0, in the plane of the screen.
    cross.SetLocalPosition({Vec2(cross.LocalPosition()), 0});
}

void GameScreen::DevContent_OnCrossActivated(bool isActive)
{
    if (!isActive)
        RemoveCross();
}

void GameScreen::RemoveCross()
{
    // The reference is cleared as the object is destroyed, so a repeated call does nothing and the
    // next press makes a new cross.
    if (activeCross_)
        std::exchange(activeCross_, nullptr)->Destroy();
}

} // namespace game::ui
