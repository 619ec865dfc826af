/*
 * Turns level events into praise widgets, of which one at most is held in currentPerfect_.
 * Initialize shows the greeting and subscribes, and Deinitialize undoes both. Every request passes
 * through TryShowPerfect, which drops it or creates a widget, and the widget's completion returns
 * it to the pool and starts the delay before the next unforced one.
 */
#include "game/level/objects/PerfectsController.h"

#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelsOrderManager.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/level/objects/obstacles/GroundDestroyedBase.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/shell/objects/PoolableObjectHelper.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/widgets/hud/GuiPerfect.h"

namespace game::level {

void PerfectsController::Initialize()
{
    // Deinitialize can take away a praise in mid-show and leave this flag set, so it has to be
    // cleared here or unforced requests would stay blocked.
    isShowingBlocked_ = false;
    currentPerfect_ = nullptr;
    lastPerfectTime_ = Time::UtcNow();
    ShowStartPerfect();

    LevelManager& levels = *Game().Level();
    levels.OnLevelFinishStarted.Subscribe(this, &PerfectsController::LevelManager_OnLevelFinishStarted);
    level_ = levels.CurrentLevel();
    if (level_)
        level_->OnShouldShowPerfect.Subscribe(this, [this](PerfectType type) { TryShowPerfect(type); });
    BaseCharactersGroup::OnCharacterKilled.Subscribe(this, [this](auto&&...) { TryShowPerfect(PerfectType::Death); });
    BaseCharactersGroup::OnCharacterAdded.Subscribe(this,
                                                    [this](auto&&...) { TryShowPerfect(PerfectType::JoinGroup); });
    BaseObstacle::OnKilled.Subscribe(this, &PerfectsController::BaseObstacle_OnKilled);
}

void PerfectsController::Deinitialize()
{
    TryDestroyCurrentPerfect();
    if (LevelManager* levels = Game().Level())
        levels->OnLevelFinishStarted.UnsubscribeAll(this);
    if (level_)
        level_->OnShouldShowPerfect.UnsubscribeAll(this);
    BaseCharactersGroup::OnCharacterKilled.UnsubscribeAll(this);
    BaseCharactersGroup::OnCharacterAdded.UnsubscribeAll(this);
    BaseObstacle::OnKilled.UnsubscribeAll(this);
}

void PerfectsController::TryShowPerfect(PerfectType perfectType, bool forced)
{
    // These two conditions stop forced requests as well.
    if (perfectType == PerfectType::None || !CustomDevContent::isActivePerfects)
        return;
    const double secondsSinceLast = (Time::UtcNow() - lastPerfectTime_).TotalSeconds();
    // A forced request skips both the block and the delay. For the others the delay itself is
    // still too early: with a delay of 2 seconds, a request after exactly 2.0 is dropped and one
    // after 2.1 is shown.
    if (forced)
        TryDestroyCurrentPerfect();
    else if (isShowingBlocked_ || secondsSinceLast <= GameConfig::Instance().DelayBetweenPerfects())
        return;

    const TemplatePtr prefab = ContentStorage::Instance().PrefabByType(perfectType);
    currentPerfect_ = ObjectCreator::CreateObject<ui::GuiPerfect>(prefab, setup_.perfectAnchor);
    // Blocks only if a widget was really created. After a failed creation no completion would come
    // to lift the block.
    isShowingBlocked_ = currentPerfect_ != nullptr;
    if (!currentPerfect_)
        return;
    currentPerfect_->HideImmediately();
    currentPerfect_->Show({this, &PerfectsController::Perfect_OnCompleted});
}

void PerfectsController::ShowStartPerfect()
{
    // Categories other than these two get no greeting.
    const LevelCategoryType category = Game().LevelsOrder()->OrderedLevelCategory();
    if (category == LevelCategoryType::Common)
        TryShowPerfect(PerfectType::Movement, true);
    else if (category == LevelCategoryType::Bonus)
        TryShowPerfect(PerfectType::BankRobbery, true);
}

void PerfectsController::TryDestroyCurrentPerfect()
{
    // The member is emptied before the widget is touched, so a nested call finds nothing and the
    // widget can't be restored twice.
    ui::GuiPerfect* perfect = std::exchange(currentPerfect_, nullptr);
    if (!perfect)
        return;
    // Its show would otherwise run on in the pool, and end the praise that replaces it.
    perfect->HideImmediately();
    PoolableObjectHelper::Restore(perfect->GetObject());
}

void PerfectsController::LevelManager_OnLevelFinishStarted(LevelBase& level)
{
    // Everyone has to get out: 5 finished of 5 earns the praise, 4 of 5 does not.
    if (level.FinishedCharactersCount() >= level.TotalCharactersCount())
        TryShowPerfect(PerfectType::PerfectEscape, true);
}

void PerfectsController::BaseObstacle_OnKilled(BaseObstacle& obstacle)
{
    // Destroyed ground is an obstacle too, but earns no praise for an explosion.
    if (!dynamic_cast<GroundDestroyedBase*>(&obstacle))
        TryShowPerfect(PerfectType::Explosion);
}

void PerfectsController::Perfect_OnCompleted()
{
    isShowingBlocked_ = false;
    // The delay counts from the end of a praise, not from its start.
    lastPerfectTime_ = Time::UtcNow();
    TryDestroyCurrentPerfect();
}

} // namespace game::level
