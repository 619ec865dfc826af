/*
 * Turns a change of the opened flag into one "Open" or "Close" trigger for the seller's animator
 * and one for the booth's own.
 */
#include "game/rewards/shop/ShopAnimationController.h"

#include "platform/animation/Animator.h"

namespace game::rewards {
namespace {

constexpr AnimatorKey kOpen = "Open";
constexpr AnimatorKey kClose = "Close";

} // namespace

void SellerAnimationController::Open()
{
    setup_.animator->SetTrigger(kOpen);
}

void SellerAnimationController::Close()
{
    setup_.animator->SetTrigger(kClose);
}

void ShopAnimationController::SetIsOpened(bool isOpened)
{
    // Stores the new state while comparing the old one, so a repeated call leaves no second
    // trigger.
    if (std::exchange(isOpened_, isOpened) == isOpened)
        return;
    if (isOpened)
        setup_.seller->Open();
    else
        setup_.seller->Close();
    setup_.animator->SetTrigger(isOpened ? kOpen : kClose);
}

} // namespace game::rewards
