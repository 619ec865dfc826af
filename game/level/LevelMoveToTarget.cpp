/*
 * Finds the level's prison among the child objects and hands out its anchors as the places where
 * the characters start.
 */
#include "game/level/LevelMoveToTarget.h"

#include "game/level/dressing/Prison.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

void LevelMoveToTarget::FillLevelObjects()
{
    LevelBase::FillLevelObjects();
    prison_ = GetObject().GetInChildren<Prison>();
}

std::vector<Transform*> LevelMoveToTarget::CharactersStartAnchors() const
{
    // Needs FillLevelObjects to have run first, on a level that contains a prison.
    return {prison_->CharactersAnchors().begin(), prison_->CharactersAnchors().end()};
}

void LevelMoveToTarget::PlayMusic()
{
    SetMusicWrapper(Game().Sounds()->Play(SoundsKeys::music_gameplay_01));
}

} // namespace game::level
