/*
 * Runs one shop card from its offer to the purchase. Initialize stores the offer, dresses the card
 * and subscribes to its buttons. A click on the coins button passes a balance check, while the
 * video button reports a result; both routes meet in UnlockItem. From there a coins gift leaves
 * through OnCurrencyAddingRequested, and any other offer runs its own success callback. The
 * handlers read data_ unchecked, so they rely on running between Initialize and Deinitialize.
 */
#include "game/rewards/shop/ShopItem.h"

#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/rewards/shop/ShopItemCoinsGift.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/ads/AdShowingPlacements.h"
#include "game/shell/catalogue/CommonPrefabType.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/shell/state/GameStatistics.h"
#include "game/ui/widgets/Effects.h"
#include "platform/ui/Picture.h"

namespace game::rewards {
namespace {

using framework::advertising::AdActionResultType;

// Null means that the card gets no idle effect, as with Common and None.
const char* GlitterOf(ShopItemRareness rareness)
{
    switch (rareness) {
    case ShopItemRareness::Epic:
        return "VFX_panel_shop_yellow";
    case ShopItemRareness::Rare:
        return "VFX_panel_shop_violet";
    case ShopItemRareness::Uncommon:
        return "VFX_panel_shop_blue";
    default:
        return nullptr;
    }
}

// Common shares the sound of Uncommon, though it has no glitter. Null, as for None, keeps the card
// silent.
const char* FanfareOf(ShopItemRareness rareness)
{
    switch (rareness) {
    case ShopItemRareness::Epic:
        return SoundsKeys::item_epic;
    case ShopItemRareness::Rare:
        return SoundsKeys::item_rare;
    case ShopItemRareness::Uncommon:
    case ShopItemRareness::Common:
        return SoundsKeys::item_common;
    default:
        return nullptr;
    }
}

} // namespace

void ShopItem::Initialize(ShopItemData data)
{
    data_ = std::move(data);
    // Reads data_, so it must follow the assignment above.
    SetStartState();
    setup_.coinsButton->OnClick.Subscribe(this, &ShopItem::TryBuyItem);
    setup_.rvButton->Initialize(AdShowingPlacements::ShopItem);
    setup_.rvButton->OnRewardedVideoButtonShow.Subscribe(this, &ShopItem::RvButton_OnRewardedVideoButtonShow);
    // Rareness alone decides the glitter; the price is not looked at, so an offer without one
    // stays plain only if its rareness has no effect.
    if (const char* glitter = GlitterOf(data_->rareness))
        idleVfx_.Hold(ui::PlayKeptEffect(glitter, setup_.vfxAnchor));
}

void ShopItem::Deinitialize()
{
    idleVfx_.Release();
    unlockVfx_.Release();
    getNewSkinVfx_.Release();
    data_.reset();
    setup_.coinsButton->OnClick.UnsubscribeAll(this);
    setup_.rvButton->OnRewardedVideoButtonShow.UnsubscribeAll(this);
}

void ShopItem::OnShown()
{
    // Data is absent before Initialize and after Deinitialize; the card then stays silent.
    if (const char* fanfare = data_ ? FanfareOf(data_->rareness) : nullptr)
        Game().Sounds()->Play(fanfare);
}

void ShopItem::SetStartState()
{
    const bool hasOffer = data_->price.has_value();
    setup_.emptyLabelRoot->SetActive(!hasOffer);
    setup_.contentRoot->SetActive(hasOffer);
    // An empty card shows only its label. The content root is off, so nothing beneath it needs
    // setting.
    if (!hasOffer)
        return;

    const bool isGift = data_->coinsGift.has_value();
    // UnlockItem turns the tick on, so a card that is filled again has to start without it.
    setup_.tickIcon->SetActive(false);
    setup_.itemInfoRoot->SetActive(!isGift);
    setup_.coinsGift->SetIsHidden(!isGift);
    ShowRarenessPanel(setup_.rarenessPanels, data_->rareness);
    if (isGift)
        setup_.coinsGift->Initialize(*data_->coinsGift);
    else
        setup_.itemIconImage->SetSprite(data_->icon);
    ShowPrice(*data_->price);
}

void ShopItem::ShowPrice(const ShopItemPrice& price)
{
    // With this type both buttons keep the state they had.
    if (price.type == ShopItemPriceType::None)
        return;
    // Past the check above, whatever is not Coins is offered for a video.
    const bool isForCoins = price.type == ShopItemPriceType::Coins;
    setup_.coinsButton->GetObject().SetActive(isForCoins);
    setup_.rvButton->GetObject().SetActive(!isForCoins);
    if (isForCoins)
        setup_.coinsCountLabel->SetText(std::to_string(price.count));
}

void ShopItem::TryBuyItem()
{
    if (data_->price && data_->price->type == ShopItemPriceType::Coins)
        TryBuyForCoins();
}

void ShopItem::TryBuyForCoins()
{
    const int price = data_->price->count;
    // The exact amount is enough: with a price of 100, 100 coins buy the item and 99 bring up the
    // announcer.
    if (GameStats().SoftCurrencyCount() < price) {
        ShowNoMoneyAnnouncer();
        Game().Sounds()->Play(SoundsKeys::BuyItem_false);
        return;
    }
    // The coins go before the reward is given. The video route skips this method, so it takes no
    // coins.
    GameStats().TakeSoftCurrency(price);
    UnlockItem();
}

void ShopItem::UnlockItem()
{
    unlockVfx_.Hold(ui::PlayKeptEffect("VFX_GUI_panel_shop_flash", setup_.vfxAnchor));
    if (Game().Shop()->CurrentShopType() == ProductsType::Skins)
        SpawnGetNewSkinVfx();
    setup_.tickIcon->SetActive(true);
    // With both buttons hidden, the unlocked card can't be bought again until SetStartState shows
    // a price anew.
    setup_.coinsButton->GetObject().SetActive(false);
    setup_.rvButton->GetObject().SetActive(false);

    // The card does not add gift coins to the balance itself; it asks its listener to. The success
    // callback is not run for a gift.
    if (data_->coinsGift)
        OnCurrencyAddingRequested.Raise(setup_.coinsGift->CurrencyIcon(), data_->coinsGift->coinsCount);
    else
        data_->successCallback();
    Game().Sounds()->Play(SoundsKeys::characters_joy);
    Game().Sounds()->Play(SoundsKeys::BuyItem_true);
}

void ShopItem::SpawnGetNewSkinVfx()
{
    const level::LevelBase* const level = Game().Level()->CurrentLevel();
    // The effect plays at the first character's position, so without a level or characters it is
    // skipped and the purchase goes on.
    if (!level || level->CharactersGroup()->Characters().empty())
        return;
    const Vec3 position = level->CharactersGroup()->Characters().front()->GetTransform().Position();
    getNewSkinVfx_.Hold(ui::PlayEffectAt("VFX_Get_characters_skins", position));
}

void ShopItem::ShowNoMoneyAnnouncer()
{
    ObjectCreator::CreateObject(ContentStorage::Instance().PrefabByType(CommonPrefabType::ShopItemNoMoneyAnnouncer),
                                setup_.announcersRoot, false, false);
}

void ShopItem::RvButton_OnRewardedVideoButtonShow(AdActionResultType result)
{
    // Any result but Success leaves the card as it was, so the video can be tried again.
    if (result == AdActionResultType::Success)
        UnlockItem();
    else
        Game().Sounds()->Play(SoundsKeys::BuyItem_false);
}

} // namespace game::rewards
