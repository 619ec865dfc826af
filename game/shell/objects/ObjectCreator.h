#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Callback.h"
#include "platform/scene/ObjectTemplate.h"

namespace game::ui {
class VfxHandler;
}

namespace game::shell {

/// Makes the game's scene objects from their templates; `PoolableObjectHelper::Restore` gives them back. A null
/// template makes nothing and gives null.
struct ObjectCreator {
    /// A pooled object with an anchor always has its local transform reset.
    static SceneObject* CreateObject(const TemplatePtr& objectTemplate, Transform* anchor = nullptr,
                                     bool shouldUsePool = true, bool shouldResetTransform = true);

    /// The same, giving the component `T` of the new object's root.
    template <class T>
    static T* CreateObject(const TemplatePtr& objectTemplate, Transform* anchor = nullptr, bool shouldUsePool = true,
                           bool shouldResetTransform = true)
    {
        SceneObject* object = CreateObject(objectTemplate, anchor, shouldUsePool, shouldResetTransform);
        return object ? object->Get<T>() : nullptr;
    }

    /// Makes and initialises an effect from `ContentStorage::FXByKey`'s answer. The caller plays it.
    static ui::VfxHandler* CreatVfx(const ui::VfxHandler* effectTemplate, Transform* anchor = nullptr,
                                    const Callback<ui::VfxHandler&>& callback = {});

    /// An independent copy of an asset. Throws `std::bad_cast` when the asset is no `T`.
    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> Create(const Asset& asset)
    {
        return std::make_shared<T>(dynamic_cast<const T&>(asset));
    }

private:
    static SceneObject* CreateObjectFromPool(const TemplatePtr& objectTemplate, Transform* anchor);
    static void ResetObjectTransform(Transform& transform);
};

} // namespace game::shell
