#pragma once

#include "framework/core/pools/UnitGroup.h"

#include <map>
#include <unordered_map>

namespace framework::core {

class PoolManager;

/// Reuses copies of templates. A taken copy sits under the manager's "Work" anchor until the taker moves it; one
/// given back is parked under the inactive "Idle" anchor, and nothing else about it is reset. Main thread only.
///
/// A `source` is an `ObjectTemplate`, or its prototype or a component of that. Each source has a group of its own.
class Pool {
public:
    explicit Pool(PoolManager& manager) : poolManager_(manager) {}
    Pool(const Pool&) = delete;

    /// Null without a template to copy.
    SceneObject* TakeSceneObject(Object& source) { return TakeObject<SceneObject>(source); }
    SceneObject* TakeSceneObject(const TemplatePtr& source) { return source ? TakeSceneObject(*source) : nullptr; }

    /// `T` is `SceneObject`, a component of the template's root, or a plain `Object` that is default-made.
    template <class T>
    T* TakeObject(Object& source)
    {
        return dynamic_cast<T*>(GroupOf(source).TakeUnit(&MakeUnit<T>));
    }

    /// False when `object` is not this pool's. Giving back an idle object does nothing.
    bool Restore(const Object& object);

    /// Whether `IPoolRestorable` components are told when their object comes back.
    void SetRestoreComponentsByDefault(bool value, bool applyForAlreadyCreatedGroups);
    void SetRestoreComponentsForObject(Object& source, bool value);

    /// Destroys the idle copies, and those at work if asked to. `Clear` is true when no copy is left.
    void ClearGroup(const Object& source, bool clearWorkList);
    bool Clear(bool clearWorkList);

    /// The copies that the pool knows, idle or at work.
    int CreatedCount() const { return static_cast<int>(unitGroupMark_.size()); }

private:
    friend class UnitGroup;

    template <class T>
    static PoolUnit MakeUnit(ObjectTemplate* source)
    {
        PoolUnit unit;
        if constexpr (std::is_same_v<T, SceneObject>) {
            unit.target = source ? &source->Instantiate() : nullptr;
        } else if constexpr (std::is_base_of_v<Component, T>) {
            unit.target = source && source->Get<T>() ? source->Instantiate().template Get<T>() : nullptr;
        } else {
            unit.owned = std::make_unique<T>();
            unit.target = unit.owned.get();
        }
        return unit;
    }

    UnitGroup& GroupOf(Object& source);
    PoolManager& Manager() const { return poolManager_; }
    void Mark(PoolUnit& unit) { unitGroupMark_[unit.targetId] = &unit; }
    void Unmark(const PoolUnit& unit) { unitGroupMark_.erase(unit.targetId); }

    PoolManager& poolManager_;
    // Both by instance id, which unlike an address is never reused.
    std::map<int, UnitGroup> poolCache_;
    std::unordered_map<int, PoolUnit*> unitGroupMark_;
    bool restoreComponentsByDefault_ = true;
};

} // namespace framework::core
