/*
 * Raises the event before adding the key, so listeners see the old count; at the maximum the key
 * is still taken.
 */
#include "game/level/objects/pickups/GameplayKey.h"

#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/GameConfig.h"

namespace game::level {

void GameplayKey::Collect()
{
    OnPickedUp.Raise(*this);
    if (GameStats().GameplayKeys() < GameConfig::Instance().MaxChestKeysCount())
        GameStats().AddGameplayKeys(1);
}

} // namespace game::level
