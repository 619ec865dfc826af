/*
 * Destroys the announcer as soon as its animator leaves the state that carries the behaviour.
 */
#include "game/rewards/shop/ShopItemAnnouncer.h"

namespace game::rewards {

void ShopItemAnnouncer::OnCreate()
{
    setup_.animator->SetKeepsStateWhileInactive(true);
    const Ref<ShopItemAnnouncerStateMachineBehavior> behavior =
        setup_.animator->Behaviour<ShopItemAnnouncerStateMachineBehavior>();
    behavior->OnCompleted.Subscribe(this, &ShopItemAnnouncer::Behavior_OnCompleted);
}

void ShopItemAnnouncer::Behavior_OnCompleted(ShopItemAnnouncerStateMachineBehavior& behavior)
{
    // Unsubscribes before destroying the object, so that a further exit can't reach this handler.
    behavior.OnCompleted.UnsubscribeAll(this);
    GetObject().Destroy();
}

} // namespace game::rewards
