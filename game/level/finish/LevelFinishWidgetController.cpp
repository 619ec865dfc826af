/*
 * Creates the star widget in the interface and keeps it over an anchor in the level. Until OnStart
 * has run there is no widget, so users of it must allow for null.
 */
#include "game/level/finish/LevelFinishWidgetController.h"

#include "game/level/camera/CameraManager.h"
#include "game/level/finish/InGameController.h"
#include "game/level/finish/LevelFinishWidget.h"
#include "game/shell/catalogue/CommonPrefabType.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/ui/IUiManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace game::level {

void LevelFinishWidgetController::OnStart()
{
    mainCamera_ = Game().Camera()->MainCamera();
    const TemplatePtr widget = ContentStorage::Instance().PrefabByType(CommonPrefabType::LevelFinishWidget);
    // The widget is placed under the interface's in-game object, not under this one, which is why
    // OnDestroy has to remove it.
    levelFinishWidget_ = ObjectCreator::CreateObject<LevelFinishWidget>(widget, &ui::Ui().InGame().GetTransform());
}

void LevelFinishWidgetController::OnUpdate()
{
    if (!levelFinishWidget_)
        return;

    RectTransform& rect = RectOf(*levelFinishWidget_);
    const Vec3 target = mainCamera_->WorldToScreenPoint(setup_.widgetAnchor->Position());
    // Covers a MoveLerpFactor share of the remaining way each frame, so the widget trails its
    // target instead of jumping; the share is not scaled by frame time.
    rect.SetAnchoredPosition(Slerp(Vec3(rect.AnchoredPosition(), 0), target, MoveLerpFactor));
}

void LevelFinishWidgetController::OnDestroy()
{
    // Tested first, as the widget may never have been created.
    if (levelFinishWidget_)
        levelFinishWidget_->GetObject().Destroy();
}

} // namespace game::level
