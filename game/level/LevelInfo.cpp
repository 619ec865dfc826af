/*
 * Copies the counts out of a level, then computes the stars from the copies.
 */
#include "game/level/LevelInfo.h"

#include "game/level/LevelBase.h"

namespace game::level {

LevelInfo::LevelInfo(const LevelBase& level)
    : finishedCharactersCount_(level.FinishedCharactersCount()), totalCharactersCount_(level.TotalCharactersCount()),
      achievedStarsCount_(CalculateStarsCount())
{}

} // namespace game::level
