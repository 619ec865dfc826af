/*
 * Runs the booth's stop in a shop level. When the booth opens, the characters are halted, the
 * camera is locked on the booth and the current screen gives way to the shop screen. A close
 * request from that screen closes the booth and brings the game screen back, while the booth's
 * closed state lets the characters move and frees the camera.
 */
#include "game/level/LevelShop.h"

#include "game/level/camera/LevelCameraController.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/level/characters/movement/MovingStopper.h"
#include "game/rewards/shop/Shop.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/rewards/shop/ShopScreen.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiScreenManager.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

void LevelShop::FillLevelObjects()
{
    LevelBase::FillLevelObjects();
    shop_ = GetObject().GetInChildren<rewards::Shop>();
    stopper_ = GetObject().GetInChildren<MovingStopper>();
}

void LevelShop::Initialize(int initialCharactersCount)
{
    LevelBase::Initialize(initialCharactersCount);
    shop_->Initialize(Game().Shop()->CurrentShopType());
    shop_->OnOpenedStateChanged.Subscribe(this, &LevelShop::Shop_OnOpenedStateChanged);
    // After a developer's skip, play has started already and nothing would lift the stopper.
    stopper_->GetObject().SetActive(!IsPlayed());
}

void LevelShop::Deinitialize()
{
    // Unsubscribed before the booth is deinitialised, so that a state change during teardown
    // cannot reach the handler, which uses the characters group without a check.
    shop_->OnOpenedStateChanged.UnsubscribeAll(this);
    if (CharactersGroup())
        shop_->Deinitialize();
    LevelBase::Deinitialize();
}

void LevelShop::PlayLevel()
{
    LevelBase::PlayLevel();
    stopper_->GetObject().SetActive(false);
}

std::vector<Transform*> LevelShop::CharactersStartAnchors() const
{
    return {setup_.charactersAnchor.begin(), setup_.charactersAnchor.end()};
}

void LevelShop::PlayMusic()
{
    SetMusicWrapper(Game().Sounds()->Play(SoundsKeys::music_gameplay_01));
}

void LevelShop::Shop_OnOpenedStateChanged(bool isOpened)
{
    // One handler serves both directions: true freezes every character in the group, false lets
    // them move again.
    for (const auto& character : CharactersGroup()->Characters())
        character->SetIsMoveAllowed(!isOpened);

    if (isOpened) {
        CameraController().LockCamera(&shop_->GetVirtualCamera(), false);
        // The shop screen is shown from the callback of the hide, not straight after the call.
        ui::Ui().ScreenManager().HideCurrent({}, {}, {this, &LevelShop::ShowShopScreen});
    } else {
        CameraController().UnlockCamera();
    }
}

void LevelShop::ShowShopScreen()
{
    const auto fill = [this](rewards::ShopScreen* screen) {
        // The items are generated anew each time the screen is shown.
        screen->FillItems(Game().Shop()->GenerateItemsData());
        screen->OnCloseRequested.Subscribe(this, &LevelShop::ShopScreen_OnCloseRequested);
    };
    ui::Ui().ScreenManager().Show<rewards::ShopScreen>(ui::UiScreenType::Shop, {this, fill});
}

void LevelShop::ShopScreen_OnCloseRequested(rewards::ShopScreen& screen)
{
    // ShowShopScreen subscribes at each showing, so the subscription ends here; a reused screen
    // would otherwise call this handler more than once.
    screen.OnCloseRequested.UnsubscribeAll(this);
    Game().Shop()->PopCurrentShop();
    shop_->Close();
    ui::Ui().ScreenManager().HideCurrentAndShow(ui::UiScreenType::Game);
}

} // namespace game::level
