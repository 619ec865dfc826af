/*
 * Turns the finger's world position into a flat one for the group found under this object, and
 * passes on an empty value when no finger is down. Initialize must run before Move, which uses the
 * group unchecked.
 */
#include "game/level/characters/MoveController.h"

#include "game/level/characters/BaseCharactersGroup.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

void MoveController::Initialize()
{
    charactersGroup_ = GetObject().GetInChildren<BaseCharactersGroup>();
}

void MoveController::Move(std::optional<Vec3> worldPosition)
{
    charactersGroup_->MoveToTargetPosition(worldPosition ? std::optional(Vec2(*worldPosition)) : std::nullopt);
}

} // namespace game::level
