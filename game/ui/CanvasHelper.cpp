#include "game/ui/CanvasHelper.h"

#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"

namespace game::ui {

void CanvasHelper::OnStart()
{
    if (!setup_.safeAreaTransform)
        return;
    // In fractions of the part of the screen that this helper's canvas covers. The uncovered part is measured now
    // rather than kept from the first helper: a window resized since then would otherwise squeeze the child into a
    // corner of it, or stretch it past its edges.
    const Rect safeArea = Screen::SafeArea();
    const Vec2 canvasSize = Ref<Canvas>(GetObject().Get<Canvas>())->PixelRect().Size();
    setup_.safeAreaTransform->SetAnchors(safeArea.Min() / canvasSize, safeArea.Max() / canvasSize);
}

} // namespace game::ui
