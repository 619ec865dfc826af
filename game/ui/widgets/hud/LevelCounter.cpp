/*
 * Writes the title of the current ordered level into a label, when enabled and again each time a
 * level is played.
 */
#include "game/ui/widgets/hud/LevelCounter.h"

#include "game/level/LevelManager.h"
#include "game/level/LevelsOrderManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/ui/Label.h"

namespace game::ui {
namespace {

std::string TitleOf(level::LevelCategoryType category)
{
    switch (category) {
    case level::LevelCategoryType::Shop:
        return "Shop";
    case level::LevelCategoryType::Bonus:
        return "Bonus level";
    case level::LevelCategoryType::Common:
        return fmt::format("Level {0}", GameStats().CurrentLevel());
    // Any other category blanks the label.
    default:
        return {};
    }
}

} // namespace

void LevelCounter::UpdateContent()
{
    setup_.counterLabel->SetText(TitleOf(Game().LevelsOrder()->OrderedLevelCategory()));
}

void LevelCounter::OnEnable()
{
    // A level played while this was disabled went unheard, so the text is renewed first.
    UpdateContent();
    levelManager_ = Game().Level();
    levelManager_->OnLevelPlayed.Subscribe(this, &LevelCounter::LevelManager_OnLevelPlayed);
}

void LevelCounter::OnDisable()
{
    // The reference kept from OnEnable is tested, as the manager may be gone first.
    if (levelManager_)
        levelManager_->OnLevelPlayed.Unsubscribe(this, &LevelCounter::LevelManager_OnLevelPlayed);
}

} // namespace game::ui
