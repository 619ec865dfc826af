/*
 * Builds the coin balance and the object that flies currency between two places on a screen. Both
 * hang their nodes on a ScreenFrame, the balance in a slot that slides in and the flight in the
 * front layer.
 */
#include "content/ui/kit/Coins.h"

namespace content::kit {

rewards::CurrencyCounter& AddCoinCounter(ScreenFrame& frame)
{
    SceneObject& slot =
        frame.Slot(Placement::At(anchor::kTopRight, {-185, kTopRightSpot.y + 6}, {290, 92}), Entrance::FromTop);
    SceneObject& plate = AddPill(slot, Placement::Fill()).GetObject();
    Label& label = AddTitle(plate, "0", 62, Placement::Fill({85, 0, 24, 0}));
    Picture& coin = AddIcon(plate, "coin", Placement::At(anchor::kLeft, {28, 0}, {116, 116}));
    // The counter goes in last because it needs the label and the coin. The coin's transform is
    // the anchor that flying coins can aim for.
    return plate.Add<rewards::CurrencyCounter>({.counterLabel = &label, .vfxAnchor = &coin.GetTransform()});
}

rewards::CurrencyRewardSenderController& AddCurrencySender(ScreenFrame& frame, const Component& start,
                                                           const Component& target, rewards::CurrencyType type)
{
    // Being in the front layer, the flight is drawn over the screen's content.
    SceneObject& root = AddNode(frame.Front(), "FlyingCurrency");
    return root.Add<rewards::CurrencyRewardSenderController>({.rootTransform = &RectOf(root),
                                                              .currencyType = type,
                                                              .startAnchor = &RectOf(start),
                                                              .targetAnchor = &RectOf(target)});
}

} // namespace content::kit
