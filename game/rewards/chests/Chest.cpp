/*
 * Plays one chest from closed to prize. Both `Open` overloads differ only in what the icon shows
 * and share `PlayOpening`, which lets the model's animation decide when the effect and the prize
 * appear; the forced ones skip the animation. `Initialize` and `Deinitialize` both end in the
 * closed state, so a chest can be used again.
 */
#include "game/rewards/chests/Chest.h"

#include "framework/core/scheduling/Scheduler.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/widgets/Effects.h"

namespace game::rewards {

void Chest::Initialize()
{
    Close();
    setup_.button->OnClick.Subscribe(this, &Chest::Button_OnClicked);
}

void Chest::Deinitialize()
{
    openChestVfx_.Release();
    Scheduler::Instance().UnscheduleAllMethodForTarget(this);
    setup_.button->OnClick.UnsubscribeAll(this);
    Close();
}

void Chest::Open(int coins, Callback<Chest&> onComplete)
{
    PlayOpening({this, [this, coins] { setup_.rewardIcon->Show(coins); }}, std::move(onComplete));
}

void Chest::Open(SpritePtr prizeIcon, Callback<Chest&> onComplete)
{
    PlayOpening({this, [this, prizeIcon] { setup_.rewardIcon->Show(prizeIcon); }}, std::move(onComplete));
}

void Chest::OpenForced(int coins)
{
    SkipOpening();
    setup_.rewardIcon->Show(coins);
}

void Chest::OpenForced(SpritePtr prizeIcon)
{
    SkipOpening();
    setup_.rewardIcon->Show(std::move(prizeIcon));
}

void Chest::Close()
{
    isOpened_ = false;
    setup_.button->SetInteractable(true);
    setup_.rewardIcon->Hide();
    Model().Show();
}

void Chest::PlayOpening(Callback<> showPrize, Callback<Chest&> onComplete)
{
    // Marked and made unclickable before the animation starts, so a second tap can't open it again
    // midway.
    isOpened_ = true;
    setup_.button->SetInteractable(false);
    Game().Sounds()->Play(SoundsKeys::Chest_smal_open);
    // Runs when the model has gone. The prize is shown before `onComplete`, so the caller can
    // count on seeing it in place.
    const auto reveal = [this, showPrize, onComplete] {
        showPrize();
        OnOpened();
        onComplete(*this);
    };
    Model().Open({this, &Chest::SpawnOpenVfx}, {this, reveal});
}

void Chest::SkipOpening()
{
    isOpened_ = true;
    setup_.button->SetInteractable(true);
    Model().Hide();
}

void Chest::SpawnOpenVfx()
{
    openChestVfx_.Hold(ui::PlayEffectAt("VFX_GUI_Open_Chest", Model().ForegroundVfxAnchor().Position()));
}

void Chest::OnOpened()
{
    Game().Taptic()->Play(TapticType::OpenChest);
}

} // namespace game::rewards
