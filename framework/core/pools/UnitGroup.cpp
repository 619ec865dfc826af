/*
 * Moves the copies of one template between an idle list and a work list. TakeUnit drops destroyed
 * copies, makes one if none is idle, and reparents the first idle unit; RestoreUnit brings it
 * back. A unit is marked in the pool when it joins the group and must be unmarked when it leaves,
 * since the pool keeps a plain pointer to it. Splicing moves list nodes without copying them,
 * which keeps those pointers valid.
 */
#include "framework/core/pools/UnitGroup.h"

#include "framework/core/pools/IPoolRestorable.h"
#include "framework/core/pools/PoolManager.h"
#include "platform/core/Log.h"

namespace framework::core {
namespace {

SceneObject* SceneObjectOf(Object* object)
{
    if (auto* component = dynamic_cast<Component*>(object))
        return &component->GetObject();
    return dynamic_cast<SceneObject*>(object);
}

bool IsDestroyed(const PoolUnit& unit)
{
    const SceneObject* object = unit.GetTargetGo();
    return !unit.target || (object && object->IsBeingDestroyed());
}

} // namespace

SceneObject* PoolUnit::GetTargetGo() const
{
    return SceneObjectOf(target);
}

void PoolUnit::Restore()
{
    if (parentList)
        parentList->RestoreUnit(*this);
}

void UnitGroup::SetTemplate(Object& source)
{
    // The template is set once per group. A scene object or component leads to the template it
    // came from; a source that is neither of these nor a template leaves it null.
    if (template_)
        Log::Error("You can't reset the template!");
    else if (const SceneObject* object = SceneObjectOf(&source))
        template_ = object->SourceTemplate().get();
    else
        template_ = dynamic_cast<ObjectTemplate*>(&source);
}

Object* UnitGroup::TakeUnit(UnitFactory makeUnit)
{
    ForgetDestroyed();
    if (idleList_.empty() && !AddIdleUnit(makeUnit))
        return nullptr;

    workList_.splice(workList_.end(), idleList_, idleList_.begin());
    PoolUnit& unit = workList_.back();
    unit.state = PoolUnitStateType::Work;

    // The move runs enable hooks, which may use the pool: the unit is not touched after it.
    const Ref<Object> target = unit.target;
    if (SceneObject* object = unit.GetTargetGo())
        object->GetTransform().SetParent(pool_.Manager().WorkAnchor());
    return target;
}

void UnitGroup::RestoreUnit(PoolUnit& unit)
{
    if (unit.state != PoolUnitStateType::Work)
        return;
    idleList_.splice(idleList_.end(), workList_, std::ranges::find(workList_, unit.targetId, &PoolUnit::targetId));
    // Set before the hooks run, so a hook that gives the same object back again changes nothing.
    unit.state = PoolUnitStateType::Idle;

    SceneObject* object = unit.GetTargetGo();
    if (!object)
        return;
    Transform* idleAnchor = pool_.Manager().IdleAnchor();
    if (restoreComponents_) {
        for (IPoolRestorable* restorable : object->GetAll<IPoolRestorable>())
            restorable->Restore();
    }
    // Without the anchor there is nowhere to park the copy; it is destroyed, and the next
    // ForgetDestroyed drops its unit.
    if (idleAnchor)
        object->GetTransform().SetParent(idleAnchor);
    else
        object->Destroy();
}

bool UnitGroup::Clear(bool clearWorkList)
{
    ForgetDestroyed();
    ClearList(idleList_);
    if (clearWorkList)
        ClearList(workList_);
    return workList_.empty();
}

bool UnitGroup::AddIdleUnit(UnitFactory makeUnit)
{
    PoolUnit unit = makeUnit(template_);
    if (!unit.target)
        return false;
    // Kept as a copy because Unmark needs the id after the target is gone.
    unit.targetId = unit.target->InstanceId();
    unit.parentList = this;
    pool_.Mark(idleList_.emplace_front(std::move(unit)));
    return true;
}

void UnitGroup::ForgetDestroyed()
{
    for (Units* units : {&idleList_, &workList_}) {
        units->remove_if([this](const PoolUnit& unit) {
            if (!IsDestroyed(unit))
                return false;
            pool_.Unmark(unit);
            return true;
        });
    }
}

void UnitGroup::ClearList(Units& units)
{
    for (; !units.empty(); units.pop_back()) {
        pool_.Unmark(units.back());
        // A plain object has no scene object; it is freed with the unit that owns it.
        if (SceneObject* object = units.back().GetTargetGo())
            object->Destroy();
    }
}

} // namespace framework::core
