/*
 * Sets single coordinates of a position. Each call writes the whole position, so several
 * coordinates are better set together on the transform.
 */
#pragma once

#include "framework/Vocabulary.h"
#include "platform/scene/Transform.h"

namespace framework::core::TransformExtension {

void SetLocalPositionX(Transform& t, float value);
void SetLocalPositionY(Transform& t, float value);
void SetLocalPositionZ(Transform& t, float value);
// Under a rotated parent, this may change more than one local coordinate.
void SetGlobalPositionX(Transform& t, float value);
void SetGlobalPositionY(Transform& t, float value);
void SetGlobalPositionZ(Transform& t, float value);

/// "/Root/Child/Leaf"; empty for null.
std::string FullTransformName(const Transform* t);

} // namespace framework::core::TransformExtension
