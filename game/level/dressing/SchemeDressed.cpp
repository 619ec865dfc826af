/*
 * Passes the current palette to scenery each time a level is created. Enabling only subscribes; it
 * does not paint by itself.
 */
#include "game/level/dressing/SchemeDressed.h"

#include "game/level/LevelManager.h"
#include "game/shell/managers/IGameManager.h"

namespace game::level {

void SchemeDressed::OnEnable()
{
    Game().Level()->OnLevelCreated.Subscribe(this, &SchemeDressed::LevelManager_OnLevelCreated);
}

void SchemeDressed::OnDisable()
{
    // Unlike OnEnable, this copes with a level manager that is no longer there.
    if (LevelManager* levels = Game().Level())
        levels->OnLevelCreated.UnsubscribeAll(this);
}

void SchemeDressed::LevelManager_OnLevelCreated(LevelBase&)
{
    ApplyColorScheme(CurrentColorScheme());
}

} // namespace game::level
