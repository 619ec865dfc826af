/*
 * Runs a shop in the level, from waiting for a character to opening for it. Each fixed update
 * steps the detector; its first hit stops the character, ends detection and opens the shop.
 * Closing does not start detection again, which takes another Initialize.
 */
#include "game/rewards/shop/Shop.h"

#include "game/level/camera/VirtualCamera.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/rewards/shop/ShopAnimationController.h"
#include "game/rewards/shop/ShopOpenDetector.h"
#include "game/ui/widgets/Effects.h"

namespace game::rewards {

void Shop::Initialize(ProductsType productsType)
{
    SetIsOpened(false);
    ShowSign(productsType);
    setup_.openDetector->Initialize();
    setup_.openDetector->SetIsEnabled(true);
    setup_.openDetector->OnCharacterDetected.Subscribe(this, &Shop::OpenDetector_OnCharacterDetected);
    setup_.virtualCamera->Initialize("Shop");
    idleVfx_.Hold(ui::PlayKeptEffect("VFX_SkinsShop", setup_.idleVfxAnchor));
    Updater::Instance().Register(this);
}

void Shop::Deinitialize()
{
    idleVfx_.Release();
    Updater::Instance().Unregister(this);
    setup_.virtualCamera->Deinitialize();
    StopDetecting();
}

void Shop::Close()
{
    // Subscribers to the state change can still read the stopped character, as it is cleared only
    // afterwards.
    SetIsOpened(false);
    stoppedCharacter_ = nullptr;
}

void Shop::SetIsOpened(bool isOpened)
{
    // Stores the new state and compares the old one, so a repeated call neither replays the
    // animation nor raises the event.
    if (std::exchange(isOpened_, isOpened) == isOpened)
        return;
    setup_.animationController->SetIsOpened(isOpened);
    OnOpenedStateChanged.Raise(isOpened);
}

level::VirtualCamera& Shop::GetVirtualCamera() const
{
    return *setup_.virtualCamera;
}

level::BaseCharacter* Shop::StoppedCharacter() const
{
    return stoppedCharacter_;
}

void Shop::CustomFixedUpdate(float)
{
    setup_.openDetector->Step();
}

void Shop::ShowSign(ProductsType productsType)
{
    for (const auto& [type, sign] : setup_.signs)
        sign->GetObject().SetActive(type == productsType);
}

// Can run twice, once on detection and again in Deinitialize.
void Shop::StopDetecting()
{
    setup_.openDetector->OnCharacterDetected.UnsubscribeAll(this);
    setup_.openDetector->Deinitialize();
}

void Shop::OpenDetector_OnCharacterDetected(level::BaseCharacter& character)
{
    StopDetecting();
    character.SetIsMoveAllowed(false);
    character.ResetBodyParameters();
    // Set before opening, because subscribers may ask for the character as soon as the event is
    // raised.
    stoppedCharacter_ = &character;
    SetIsOpened(true);
}

} // namespace game::rewards
