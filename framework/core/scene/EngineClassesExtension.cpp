/*
 * Stateless helpers that place, reset and destroy scene objects, and that read and write a
 * material's baked light. The getter and setter of that light try the slots in the same order, so
 * one reads what the other wrote.
 */
#include "framework/core/scene/EngineClassesExtension.h"

#include "platform/render/Material.h"
#include "platform/ui/RectTransform.h"

namespace framework::core {
namespace EngineClassesExtension {

void FillParent(Transform& transform)
{
    if (auto* rect = transform.GetObject().Get<RectTransform>()) {
        Placement fill = Placement::Fill();
        // A placement carries a pivot too, so the object's own is copied in to survive the change.
        fill.pivot = rect->Pivot();
        rect->SetPlacement(fill);
        transform.SetLocalScale(Vec3(1));
    }
}

void SafeDestroy(Object* o)
{
    // Null fails both casts and so falls through, as does an object of any other kind.
    if (auto* object = dynamic_cast<SceneObject*>(o))
        object->Destroy();
    else if (auto* component = dynamic_cast<Component*>(o))
        component->Destroy();
}

void LocalReset(Transform& transform, float z)
{
    transform.SetLocalPosition({0, 0, z});
    transform.SetLocalEulerAngles(Vec3(0));
    transform.SetLocalScale(Vec3(1));
}

void GlobalReset(Transform& transform, float z)
{
    transform.SetPosition({0, 0, z});
    transform.SetEulerAngles(Vec3(0));
    SetGlobalScale(transform, Vec3(1));
}

void SetGlobalScale(Transform& transform, Vec3 scale)
{
    using Limits = std::numeric_limits<float>;

    // With a local scale of 1, the lossy scale is what the parents contribute. If that is 2 and 3
    // is wanted, the local scale becomes 1.5.
    transform.SetLocalScale(Vec3(1));
    const Vec3 inherited = transform.LossyScale();
    for (int axis = 0; axis < 3; ++axis) {
        // An infinite scale times the parent's zero would be NaN.
        const float divisor = Approximately(inherited[axis], 0) ? Limits::denorm_min() : inherited[axis];
        // On a flattened axis, a wanted 1 divided by the tiny divisor overflows to infinity, which
        // the clamp turns into the largest float; a wanted 0 stays 0.
        scale[axis] = Clamp(scale[axis] / divisor, Limits::lowest(), Limits::max());
    }
    transform.SetLocalScale(scale);
}

} // namespace EngineClassesExtension

namespace MaterialExtension {

bool IsAOMaterial(const Material& mat)
{
    return mat.HasProperty(AO_KEY);
}

TexturePtr GetLightmapTexture(const Material& mat)
{
    if (mat.HasProperty(LIGHTMAP_KEY))
        return mat.GetTexture(LIGHTMAP_KEY);
    return IsAOMaterial(mat) ? mat.GetTexture(AO_KEY) : nullptr;
}

void SetLightmapTexture(Material& mat, TexturePtr texture)
{
    if (mat.HasProperty(LIGHTMAP_KEY))
        mat.SetTexture(LIGHTMAP_KEY, std::move(texture));
    else if (IsAOMaterial(mat))
        mat.SetTexture(AO_KEY, std::move(texture));
}

} // namespace MaterialExtension
} // namespace framework::core
