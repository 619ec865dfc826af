#include "game/level/finish/LevelFinishWidgetController.h"

#include "game/level/camera/CameraManager.h"
#include "game/level/finish/InGameController.h"
#include "game/level/finish/LevelFinishWidget.h"
#include "game/shell/catalogue/CommonPrefabType.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/ui/UiManager.h"
#include "platform/device/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace game::level {

void LevelFinishWidgetController::OnStart()
{
    mainCamera_ = shell::Game().Camera()->MainCamera();
    const TemplatePtr widget = shell::ContentStorage::Instance().PrefabByType(shell::CommonPrefabType::LevelFinishWidget);
    levelFinishWidget_ = shell::ObjectCreator::CreateObject<LevelFinishWidget>(widget, &ui::Ui().InGame()->GetTransform());
}

void LevelFinishWidgetController::OnUpdate()
{
    if (!levelFinishWidget_)
        return;

    // The widget is anchored to the bottom-left corner of a parent that covers the screen in the canvas's own units.
    RectTransform& rect = RectOf(*levelFinishWidget_);
    const Vec2 unitsPerPixel = rect.ParentRect()->Size() / Screen::Size();
    const Vec3 target = mainCamera_->WorldToScreenPoint(setup_.widgetAnchor->Position()) * Vec3(unitsPerPixel, 1);
    rect.SetAnchoredPosition(Slerp(Vec3(rect.AnchoredPosition(), 0), target, MoveLerpFactor));
}

void LevelFinishWidgetController::OnDestroy()
{
    if (levelFinishWidget_)
        levelFinishWidget_->GetObject().Destroy();
}

} // namespace game::level
