/*
 * Shows one prize on a wheel segment and plays its winning effect. A refresh turns the prize into
 * a look, asking the shops whether a skin or car is already owned, and puts that look on the
 * visual whose type matches. The effect is held until a fade ends or the segment is deinitialized,
 * and the fade is tied to this element so that it can be cancelled.
 */
#include "game/rewards/roulette/SpineRouletteElement.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/rewards/roulette/SpinRouletteSettings.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/widgets/Effects.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace game::rewards {
namespace {

struct PrizeLook {
    std::string text;
    SpritePtr activeIcon;
    SpritePtr claimedIcon;
    bool isAvailable = false;
};

// Ownership is read from the shop at each call, so a prize opened since the last refresh shows as
// claimed only after another one. Currency can be won again and again, so it has no claimed icon.
PrizeLook LookOf(const RewardData& prize)
{
    using Settings = SpinRouletteSettings;
    if (const auto* coins = dynamic_cast<const CurrencyReward*>(&prize))
        return {.text = coins->UiRewardText(),
                .activeIcon = Settings::FindCurrencyIcon(coins->currencyType),
                .isAvailable = true};
    if (const auto* skin = dynamic_cast<const CharacterSkinReward*>(&prize))
        return {.activeIcon = Settings::FindCharacterSkinActiveIcon(skin->skinType),
                .claimedIcon = Settings::FindCharacterSkinClaimedIcon(skin->skinType),
                .isAvailable = !Game().Shop()->CharacterSkinsShop().IsItemOpened(skin->skinType)};
    if (const auto* car = dynamic_cast<const CarSkinReward*>(&prize))
        return {.activeIcon = Settings::FindCarSkinActiveIcon(car->skinType),
                .claimedIcon = Settings::FindCarSkinClaimedIcon(car->skinType),
                .isAvailable = !Game().Shop()->CarsShop().IsItemOpened(car->skinType)};
    CustomDebug::LogFormat("Not implemented logic for {0}", prize.Type());
    // The default look is not available, so an unknown kind is logged and shown with its claimed
    // root.
    return {};
}

void Apply(const PrizeLook& look, const SpineRouletteElement::RewardVisual& visual)
{
    // Exactly one of the two roots is active. Both must be set, unlike the text and icons, which
    // are checked.
    visual.availableRoot->SetActive(look.isAvailable);
    visual.claimedRoot->SetActive(!look.isAvailable);
    if (visual.textInfo)
        visual.textInfo->SetText(look.text);
    if (visual.activeIcon)
        visual.activeIcon->SetSprite(look.activeIcon);
    if (visual.claimedIcon)
        visual.claimedIcon->SetSprite(look.claimedIcon);
}

} // namespace

void SpineRouletteElement::RefreshVisual()
{
    // Runs before the null check so that an empty segment hides the visuals of its former prize.
    for (const RewardVisual& visual : setup_.rewardVisuals)
        visual.root->SetActive(rewardData_ && visual.type == rewardData_->Type());
    if (!rewardData_)
        return;
    const PrizeLook look = LookOf(*rewardData_);
    const auto visual = std::ranges::find(setup_.rewardVisuals, rewardData_->Type(), &RewardVisual::type);
    if (visual != setup_.rewardVisuals.end())
        Apply(look, *visual);
}

void SpineRouletteElement::SetBackColor(Color color)
{
    setup_.back->SetColor(color);
}

void SpineRouletteElement::ShowWinEffect()
{
    // A fade still running would go on dimming the new effect and release it at its end.
    Tweens::Kill(this);
    idleRewardEffect_.Hold(ui::PlayKeptEffect("VFX_GUIRouletteCellWin", setup_.idleRewardEffectAnchor));
    idleRewardEffect_.SetAlpha(1);
}

void SpineRouletteElement::HideWinEffect()
{
    setup_.idleRewardFadeAnimation.Play([this](float alpha) { idleRewardEffect_.SetAlpha(alpha); }, this,
                                        {&idleRewardEffect_, &HeldEffect::Release});
}

void SpineRouletteElement::Deinitialize()
{
    // The fade's callbacks point into this element, so they are stopped before the effect is given
    // back.
    Tweens::Kill(this);
    idleRewardEffect_.Release();
}

} // namespace game::rewards
