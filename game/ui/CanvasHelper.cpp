#include "game/ui/CanvasHelper.h"

#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"

namespace game::ui {

void CanvasHelper::OnCreate()
{
    if (!lastSafeArea_)
        lastSafeArea_ = Screen::SafeArea();
}

void CanvasHelper::OnStart()
{
    if (!setup_.safeAreaTransform)
        return;
    // In fractions of the part of the screen that this helper's canvas covers.
    const Vec2 canvasSize = Ref<Canvas>(GetObject().Get<Canvas>())->PixelRect().Size();
    setup_.safeAreaTransform->SetAnchors(lastSafeArea_->Min() / canvasSize, lastSafeArea_->Max() / canvasSize);
}

} // namespace game::ui
