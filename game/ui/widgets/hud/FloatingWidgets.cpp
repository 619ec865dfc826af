/*
 * Projects level positions to the screen and places new widgets there.
 */
#include "game/ui/widgets/hud/FloatingWidgets.h"

#include "game/level/camera/CameraManager.h"
#include "game/level/finish/InGameController.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/ui/IUiManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace game::ui {

Vec3 LevelScreenPoint(Vec3 worldPosition)
{
    return Game().Camera()->MainCamera()->WorldToScreenPoint(worldPosition);
}

SceneObject* CreateFloatingWidget(const TemplatePtr& widgetTemplate, Vec3 worldPosition)
{
    SceneObject* const widget = ObjectCreator::CreateObject(widgetTemplate, &Ui().InGame().GetTransform());
    // Placed once only: a widget that must follow its point has to be moved by its owner, as
    // GuiHealthController does each frame. The pixels go in unscaled.
    if (widget)
        RectOf(*widget).SetAnchoredPosition(LevelScreenPoint(worldPosition));
    return widget;
}

} // namespace game::ui
