/*
 * Lights a star by switching its foreground object, whose active flag is the only record of the
 * lit state, and listens to the button only while enabled.
 */
#include "game/shell/rating/RateUsStar.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace game::shell {

bool RateUsStar::IsActive() const
{
    return setup_.foregroundStar->IsActiveSelf();
}

void RateUsStar::SetIsActive(bool isActive)
{
    setup_.foregroundStar->SetActive(isActive);
}

void RateUsStar::OnEnable()
{
    setup_.button->OnClick.Subscribe(this, &RateUsStar::Button_OnClick);
}

void RateUsStar::OnDisable()
{
    setup_.button->OnClick.Unsubscribe(this, &RateUsStar::Button_OnClick);
}

} // namespace game::shell
