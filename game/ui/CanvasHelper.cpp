#include "game/ui/CanvasHelper.h"

#include "platform/device/Screen.h"

namespace game::ui {

void CanvasHelper::OnCreate()
{
    if (lastSafeArea_)
        return;
    const Rect safeArea = Screen::SafeArea();
    lastSafeArea_ = Rect::FromMinMax(safeArea.Min() / Screen::Size(), safeArea.Max() / Screen::Size());
}

void CanvasHelper::OnStart()
{
    if (setup_.safeAreaTransform)
        setup_.safeAreaTransform->SetAnchors(lastSafeArea_->Min(), lastSafeArea_->Max());
}

} // namespace game::ui
