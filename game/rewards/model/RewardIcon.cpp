/*
 * Switches one widget between a coin count, an item's picture and nothing.
 */
#include "game/rewards/model/RewardIcon.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace game::rewards {

void RewardIcon::Show(int coinsCount)
{
    SetShown(false, true);
    setup_.coinsCountLabel->SetText(std::to_string(coinsCount));
}

void RewardIcon::Show(SpritePtr prizeIcon)
{
    SetShown(true, false);
    setup_.prizeIconImage->SetSprite(std::move(prizeIcon));
}

void RewardIcon::Hide()
{
    SetShown(false, false);
}

// Each call sets all three parts, so nothing of the prize shown before stays visible. The coin
// picture and its count go on and off together.
void RewardIcon::SetShown(bool isPrizeShown, bool areCoinsShown)
{
    setup_.prizeIconImage->GetObject().SetActive(isPrizeShown);
    setup_.coinsIconImage->GetObject().SetActive(areCoinsShown);
    setup_.coinsCountLabel->GetObject().SetActive(areCoinsShown);
}

} // namespace game::rewards
