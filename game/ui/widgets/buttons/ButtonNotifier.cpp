/*
 * Decides whether a menu button's dot is lit, from a saved flag or from fresh news that each kind
 * of button looks up for itself. The flag is written when the application unloads or the button is
 * destroyed, and read when the button is enabled, so news can carry over to a later session. Once
 * the screen behind the button has been shown, the next enabling clears the flag and leaves the
 * dot dark.
 */
#include "game/ui/widgets/buttons/ButtonNotifier.h"

#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "game/builder/BuilderManager.h"
#include "game/rewards/ProposalManager.h"
#include "game/rewards/roulette/SpinRouletteController.h"
#include "game/shell/application/ApplicationManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/timers/TimersUpdateManager.h"
#include "game/shell/tuning/AbTestData.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

namespace game::ui {

bool ButtonNotifier::SavedIsAvailableByTimer() const
{
    return CustomPlayerPrefs::GetBool(PrefsKey(), false);
}

void ButtonNotifier::SetSavedIsAvailableByTimer(bool isAvailable)
{
    CustomPlayerPrefs::SetBool(PrefsKey(), isAvailable, false);
}

void ButtonNotifier::OnEnable()
{
    isNotiferShownInCurrentSession_ = WasScreenShown();
    // The saved flag lights the dot by itself, so it has to be cleared before the dot is judged
    // below.
    if (isNotiferShownInCurrentSession_)
        SetSavedIsAvailableByTimer(false);
    setup_.notification->SetActive(CheckNotificationAvailability());
}

void ButtonNotifier::OnCreate()
{
    // By the time a quit destroys this object, the managers that know the answer may be gone.
    ApplicationManager::OnApplicationUnload.Subscribe(this, &ButtonNotifier::RememberAvailability);
}

void ButtonNotifier::RememberAvailability()
{
    // WasScreenShown is asked afresh, since the screen may have been opened after OnEnable took
    // its copy.
    SetSavedIsAvailableByTimer(!WasScreenShown() && HasNews());
}

void ButtonNotifier::OnDestroy()
{
    // On shutdown the unload event has its own call to save the answer. Asking again now could
    // overwrite it with false, because HasNews reports nothing when its manager is gone.
    if (!Engine::IsShuttingDown())
        RememberAvailability();
}

bool ButtonNotifierCollection::WasScreenShown() const
{
    return GameStats().IsCollectionScreenShownInCurrentSession();
}

bool ButtonNotifierCollection::HasNews() const
{
    TimersUpdateManager* const timers = Game().TimersUpdate();
    // Either timer running out is news enough.
    return timers && (timers->CollectionCarsTimer().IsTimeOver() || timers->CollectionPrisonersTimer().IsTimeOver());
}

bool ButtonNotifierMansion::WasScreenShown() const
{
    return GameStats().IsDecoratorScreenShownInCurrentSession();
}

bool ButtonNotifierMansion::HasNews() const
{
    const builder::BuilderManager* const builder = Game().Builder();
    return builder && builder->IsAvailableFreeDecorations();
}

bool ButtonNotifierRoulette::WasScreenShown() const
{
    return GameStats().IsRouletteScreenShownInCurrentSession();
}

bool ButtonNotifierRoulette::HasNews() const
{
    // With an unlock level of 5, a refreshed roulette counts as news from level 6.
    if (GameStats().CurrentLevel() <= AbTestData::Instance().firstLevelForShowRoulette)
        return false;
    const rewards::ProposalManager* const proposals = Game().Proposal();
    return proposals && proposals->GetSpinRouletteController().IsRouletteRefreshed();
}

} // namespace game::ui
