/*
 * Runs the arrival as a chain of callbacks: the hidden car is shown and drives in, its parking
 * starts a timed sequence that creates the workers, and the end of that sequence raises
 * OnAllCharactersSpawned. Initialize hides the car, so it belongs before RunCharacters.
 */
#include "game/builder/construction/CharactersController.h"

#include "framework/core/collections/ArrayExtension.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "platform/tween/Tweens.h"

namespace game::builder {

void CharactersController::Initialize()
{
    setup_.car->GetObject().SetActive(false);
}

void CharactersController::RunCharacters()
{
    setup_.car->GetObject().SetActive(true);
    const auto arrive = [this] {
        SpawnCharacters();
        OnCarEntered.Raise();
    };
    setup_.car->EnterLocation({this, arrive});
}

void CharactersController::Dispose()
{
    // Stops the spawning sequence, which is registered on this component; workers already out move
    // by tweens of their own.
    Tweens::Kill(this);
}

void CharactersController::SpawnCharacters()
{
    Game().Sounds()->Play(ArrayExtension::RandomObject(setup_.charactersStartSounds));
    const TemplatePtr worker = ContentStorage::Instance().PrefabByType(CommonPrefabType::BuilderCharacter);
    const auto skins = Game().Shop()->CharacterSkinsShop().OpenedItems();

    Tweens::Kill(this);
    const Sequence spawning = Tweens::Sequence(this);
    // Skins are drawn here, before the first worker appears, and two workers may get the same one.
    // With 3 workers and a delay of 0.5, they appear at 0, 0.5 and 1 second, and the sequence
    // completes at 1.5.
    for (int index = 0; index < setup_.charactersCount; ++index) {
        const rewards::CharacterSkinType skin = ArrayExtension::RandomObject(skins);
        spawning.Call([=, this] { CreateCharacter(worker, skin); }).Wait(setup_.delayBetweenCharacters);
    }
    spawning.OnComplete([] { OnAllCharactersSpawned.Raise(); });
}

void CharactersController::CreateCharacter(const TemplatePtr& characterTemplate, rewards::CharacterSkinType skinType)
{
    Character* const character = ObjectCreator::CreateObject<Character>(characterTemplate, &GetTransform());
    const BuilderCar& car = *setup_.car;
    character->GetTransform().SetPosition(car.CharactersSpawnPoint().Position());
    // Faces the worker out of the car's left side. The walk to the exit point does not turn it,
    // since it has no route point yet.
    character->GetTransform().SetRotation(LookRotation(-car.GetTransform().Right()));
    character->SkinChanger().SetCurrentSkin(skinType);

    const auto goToEntrance = [character, entrance = setup_.entrancePoint] {
        character->MoveToRoutePoint(*entrance, true);
    };
    // Two boosted legs, first to the exit point and then to the entrance; from there the worker
    // wanders by itself.
    character->MoveToPoint(car.CharactersExitPoint().Position(), true, {character, goToEntrance});
}

} // namespace game::builder
