#pragma once

#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/digging/CutController.h"
#include "game/shell/managers/IGameManager.h"

namespace game::level {

/// Cuts the ground of the current level at once. Between levels there is none, and nothing happens.
inline void CutGround(Vec3 position, float radius)
{
    if (const LevelBase* level = Game().Level()->CurrentLevel())
        level->GetCutController()->Cut(position, radius);
}

} // namespace game::level
