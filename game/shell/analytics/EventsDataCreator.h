#pragma once

#include "framework/analytics/CommonEvents.h"
#include "game/Vocabulary.h"
#include "game/level/LevelCategoryType.h"

namespace game::shell {

class GameStatistics;

using LevelResult = framework::analytics::CommonEvents::LevelResult;

/// Builds the parameters of "level_start" and "level_finish", in the order they are reported.
struct EventsDataCreator {
    using EventParameters = framework::analytics::EventParameters;

    static EventParameters CreateStartLevelData();
    static EventParameters CreateFinishLevelData(int levelNumber, int levelTimeInSeconds, const std::string& levelId,
                                                 LevelResult result);

    /// How many times the player has been through all the levels of a category.
    static int GetLevelLoop(level::LevelCategoryType levelType, const GameStatistics& gameStats);
};

} // namespace game::shell
