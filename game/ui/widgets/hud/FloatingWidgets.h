#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/ObjectTemplate.h"

namespace game::ui {

/// Where the level's main camera shows a world position, in pixels; z is its distance.
Vec3 LevelScreenPoint(Vec3 worldPosition);

/// Makes a widget under the in-level root, over that point of the level. Null for a null template.
SceneObject* CreateFloatingWidget(const TemplatePtr& widgetTemplate, Vec3 worldPosition);

} // namespace game::ui
