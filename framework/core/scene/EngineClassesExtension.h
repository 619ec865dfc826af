#pragma once

#include "framework/Vocabulary.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"

namespace platform {
struct Material;
class Texture;
} // namespace platform

namespace framework::core {

namespace EngineClassesExtension {

/// The first `T` of that scene, an active one if there is any.
template <class T>
T* GetRootComponent(SceneId scene)
{
    for (const Search search : {Search::ActiveOnly, Search::IncludeInactive}) {
        for (T* component : SceneObject::FindAll<T>(search)) {
            if (dynamic_cast<Component&>(*component).GetObject().Scene() == scene)
                return component;
        }
    }
    return nullptr;
}

/// A copy of the template at that resource path: its root, or the root's `T`. Null when there is no such template.
template <class T = SceneObject>
T* Instantiate(std::string_view path, Transform* parent)
{
    const TemplatePtr source = Resources::Load<ObjectTemplate>(path);
    if constexpr (std::is_same_v<T, SceneObject>)
        return source ? &source->Instantiate(parent) : nullptr;
    else
        return source && source->Get<T>() ? source->Instantiate(parent).Get<T>() : nullptr;
}

/// Makes an interface object cover its parent; any other is left alone.
void FillParent(Transform& transform);
/// Destroys an object or a component at the end of the frame. Null is ignored.
void SafeDestroy(Object* o);

void LocalReset(Transform& transform, float z = 0);
void GlobalReset(Transform& transform, float z = 0);
/// Along an axis that the parents have flattened, the local scale gets as large as a float allows.
void SetGlobalScale(Transform& transform, Vec3 scale);

} // namespace EngineClassesExtension

/// A material's baked light is its light map or, when it has no slot for one, its occlusion map.
namespace MaterialExtension {

inline constexpr std::string_view LIGHTMAP_KEY = "_Lightmap";
inline constexpr std::string_view AO_KEY = "_AO";

bool IsAOMaterial(const Material& mat);
std::shared_ptr<Texture> GetLightmapTexture(const Material& mat);
void SetLightmapTexture(Material& mat, std::shared_ptr<Texture> texture);

} // namespace MaterialExtension

namespace ObjectExtension {

/// True for null and for a destroyed object.
inline bool IsNull(const Trackable* obj)
{
    return !obj || !obj->IsAlive();
}

} // namespace ObjectExtension

} // namespace framework::core
