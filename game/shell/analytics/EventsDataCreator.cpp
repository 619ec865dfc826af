/*
 * Collects the parameters for the level start and finish events from the level order, the
 * statistics and the content counts. The finish data is built on top of the start data, so a
 * parameter added to the start is reported at the finish too.
 */
#include "game/shell/analytics/EventsDataCreator.h"

#include "game/level/LevelsOrderManager.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/CommonStatistics.h"
#include "game/shell/state/GameStatistics.h"

namespace game::shell {

using framework::analytics::EventParameters;
using level::LevelCategoryType;

EventParameters EventsDataCreator::CreateStartLevelData()
{
    // Read at the moment of the call, for the finish event as well, so the result depends on what
    // the level order answers then.
    const LevelCategoryType category = Game().LevelsOrder()->OrderedLevelCategory();
    return {
        {"level_count", std::to_string(CommonStats().MatchesCountSinceAppStart())},
        {"level_loop", std::to_string(GetLevelLoop(category, GameStats()))},
        {"level_random", "0"},
        {"level_type", EnumName(category)},
        {"game_mode", "classic"},
    };
}

EventParameters EventsDataCreator::CreateFinishLevelData(int levelNumber, int levelTimeInSeconds,
                                                         const std::string& levelId, LevelResult result)
{
    EventParameters data{
        {"level_number", std::to_string(levelNumber)},
        {"level_id", levelId},
        {"time", std::to_string(levelTimeInSeconds)},
    };
    // The match count and the loop are computed anew here, not carried over from the start event.
    for (const auto& [name, value] : CreateStartLevelData())
        data.emplace(name, value);
    data.emplace("result", EnumName(result));
    data.emplace("continue", "0");
    return data;
}

int EventsDataCreator::GetLevelLoop(LevelCategoryType levelType, const GameStatistics& gameStats)
{
    // Whole division counts the finished rounds: with 10 levels, index 9 gives 0, 10 gives 1 and
    // 25 gives 2. A category without levels gives 0 instead of dividing by zero.
    const auto loop = [](int index, int count) { return count > 0 ? index / count : 0; };
    const ContentStorage& content = ContentStorage::Instance();
    switch (levelType) {
    case LevelCategoryType::Common:
        return loop(gameStats.CurrentCommonLevel(), content.CommonLevelsCount());
    case LevelCategoryType::Bonus:
        return loop(gameStats.CurrentBonusLevel(), content.BonusLevelsCount());
    case LevelCategoryType::Shop:
        return loop(gameStats.CurrentShopLevel(), content.ShopLevelsCount());
    default:
        return 0;
    }
}

} // namespace game::shell
