/*
 * Shows the rating popup or opens the store page, and stores a note of each in the common
 * statistics.
 */
#include "game/shell/rating/RateUsManager.h"

#include "game/shell/state/CommonStatistics.h"
#include "game/shell/state/GameStatistics.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiPopupManager.h"
#include "platform/device/Application.h"

namespace game::shell {

void RateUsManager::ShowRateUs()
{
    ui::Ui().PopupManager().Show(ui::UiPopupType::RateUs);
    CommonStats().SetLastShowRateUsOnLevel(GameStats().CurrentLevel());
}

void RateUsManager::RateApp()
{
    Application::OpenUrl(UrlAndroid());
    // Means sent to the store; whether a rating was left there is not checked.
    CommonStats().SetWasRated(true);
}

} // namespace game::shell
