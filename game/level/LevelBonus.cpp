/*
 * Gives each prisoner a visible bag on top of the base level's setup: those already in the group
 * through a loop, later ones through the group's event until Deinitialize.
 */
#include "game/level/LevelBonus.h"

#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/level/characters/skins/CharacterSkinChanger.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"

namespace game::level {

void LevelBonus::Initialize(int initialCharactersCount)
{
    // The base goes first, as it sets up the group that the loop reads.
    LevelMoveToTarget::Initialize(initialCharactersCount);
    for (const auto& character : CharactersGroup()->Characters())
        character->SkinChanger()->SetIsBagVisible(true);
    BaseCharactersGroup::OnCharacterAdded.Subscribe(this, &LevelBonus::Group_OnCharacterAdded);
}

void LevelBonus::Deinitialize()
{
    BaseCharactersGroup::OnCharacterAdded.UnsubscribeAll(this);
    LevelMoveToTarget::Deinitialize();
}

void LevelBonus::PlayMusic()
{
    // The base keeps the handle, so its StopMusic can end the track.
    SetMusicWrapper(Game().Sounds()->Play(SoundsKeys::music_action_01));
}

void LevelBonus::Group_OnCharacterAdded(BaseCharactersGroup&, BaseCharacter& character)
{
    character.SkinChanger()->SetIsBagVisible(true);
}

} // namespace game::level
