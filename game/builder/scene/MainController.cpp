/*
 * Starts the builder scene in the manager's current mode and takes it down when the scene object
 * is destroyed. Decorations are set up for both modes, then one mode controller is initialized and
 * the other only disabled, and finally the idle characters are dressed.
 */
#include "game/builder/scene/MainController.h"

#include "framework/core/collections/ArrayExtension.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/construction/ConstructorController.h"
#include "game/builder/decoration/DecorationsController.h"
#include "game/builder/decoration/DecoratorController.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/managers/IGameManager.h"

namespace game::builder {

void MainController::Initialize()
{
    const BuilderMode mode = Game().Builder()->CurrentMode();
    // First, so that a new stage is already growing when the decorator's camera turns to it.
    setup_.decorationsController->Initialize();
    if (mode == BuilderMode::Decoration) {
        setup_.decoratorController->Initialize();
        // The unused mode is not initialized, only disabled, so that its camera does not stay on
        // beside the active one.
        setup_.constructorController->Disable();
    } else if (mode == BuilderMode::Construction) {
        setup_.constructorController->Initialize();
        setup_.decoratorController->Disable();
    }
    DressIdleCharacters();
}

void MainController::Dispose()
{
    // Both modes are disposed whichever one ran, so each Dispose has to cope with a mode that
    // never started.
    setup_.constructorController->Dispose();
    setup_.decoratorController->Dispose();
    setup_.decorationsController->Dispose();
}

void MainController::DressIdleCharacters()
{
    const auto skins = Game().Shop()->CharacterSkinsShop().OpenedItems();
    // The skin is drawn separately for each character, so two of them may look alike.
    for (const Ref<IdleCharacter>& character : setup_.sharedObjectsContainer->IdleCharacters())
        character->SkinChanger().SetCurrentSkin(ArrayExtension::RandomObject(skins));
}

} // namespace game::builder
