/*
 * Changes one coordinate of a position by reading the whole vector, replacing that component and
 * writing it back, so the other two keep their values. The local setters work relative to the
 * parent, the global ones in world space.
 */
#include "framework/core/scene/TransformExtension.h"

#include "framework/core/math/VectorExtension.h"

namespace framework::core::TransformExtension {

void SetLocalPositionX(Transform& t, float value)
{
    t.SetLocalPosition(VectorExtension::SetX(t.LocalPosition(), value));
}

void SetLocalPositionY(Transform& t, float value)
{
    t.SetLocalPosition(VectorExtension::SetY(t.LocalPosition(), value));
}

void SetLocalPositionZ(Transform& t, float value)
{
    t.SetLocalPosition(VectorExtension::SetZ(t.LocalPosition(), value));
}

void SetGlobalPositionX(Transform& t, float value)
{
    t.SetPosition(VectorExtension::SetX(t.Position(), value));
}

void SetGlobalPositionY(Transform& t, float value)
{
    t.SetPosition(VectorExtension::SetY(t.Position(), value));
}

void SetGlobalPositionZ(Transform& t, float value)
{
    t.SetPosition(VectorExtension::SetZ(t.Position(), value));
}

std::string FullTransformName(const Transform* t)
{
    // The recursion ends at the null above the root, which gives the empty text. A Leaf under Root
    // thus becomes "" + "/Root" + "/Leaf".
    return t ? FullTransformName(t->Parent()) + "/" + t->Name() : std::string();
}

} // namespace framework::core::TransformExtension
