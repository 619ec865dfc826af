#pragma once

#include "framework/Vocabulary.h"
#include "platform/scene/ObjectTemplate.h"

#include <list>

namespace framework::core {

class Pool;
class UnitGroup;

enum class PoolUnitStateType { None = 0, Idle = 1, Work = 2 };

/// One pooled thing: a scene object, a component of one, or a plain object, which the unit then owns.
struct PoolUnit {
    /// Null for a plain object.
    SceneObject* GetTargetGo() const;
    void Restore();

    Ref<Object> target;
    std::unique_ptr<Object> owned;
    int targetId = 0;
    UnitGroup* parentList = nullptr;
    PoolUnitStateType state = PoolUnitStateType::Idle;
};

/// The copies of one template, idle or at work. Those destroyed behind its back are forgotten.
class UnitGroup {
public:
    /// Makes a unit, from the group's template if it needs one; without a target when it cannot.
    using UnitFactory = PoolUnit (*)(ObjectTemplate* source);

    explicit UnitGroup(Pool& pool) : pool_(pool) {}
    UnitGroup(const UnitGroup&) = delete;

    /// `source` is a template, or an object or component that was made from one.
    void SetTemplate(Object& source);
    void SetRestoreComponents(bool value) { restoreComponents_ = value; }

    /// The target that has been idle longest, or a new one.
    Object* TakeUnit(UnitFactory makeUnit);
    void RestoreUnit(PoolUnit& unit);
    /// True when nothing is left at work.
    bool Clear(bool clearWorkList);

private:
    using Units = std::list<PoolUnit>;

    bool AddIdleUnit(UnitFactory makeUnit);
    void ForgetDestroyed();
    void ClearList(Units& units);

    Pool& pool_;
    Units idleList_;
    Units workList_;
    Ref<ObjectTemplate> template_;
    bool restoreComponents_ = true;
};

} // namespace framework::core
