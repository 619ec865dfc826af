/*
 * Plays one sound drawn at random from the config's character sounds; the delay before it is left
 * to the callers.
 */
#include "game/builder/screens/Cheers.h"

#include "framework/core/collections/ArrayExtension.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/tuning/GameConfig.h"

namespace game::builder {

void PlayRandomCheer()
{
    Game().Sounds()->Play(ArrayExtension::RandomObject(GameConfig::Instance().BuildCharactersSounds()));
}

} // namespace game::builder
