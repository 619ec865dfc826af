/*
 * Leads requests to the right group. poolCache_ maps a source's instance id to its UnitGroup, and
 * unitGroupMark_ maps a copy's id to its unit, so Restore needs no source. GroupOf makes groups on
 * demand, and clearing erases a group that has no copies left at work.
 */
#include "framework/core/pools/Pool.h"

namespace framework::core {

bool Pool::Restore(const Object& object)
{
    // The id is that of the target handed out: a copy taken as a component comes back by that
    // component, not by its scene object.
    const auto mark = unitGroupMark_.find(object.InstanceId());
    if (mark == unitGroupMark_.end())
        return false;
    mark->second->Restore();
    return true;
}

void Pool::SetRestoreComponentsByDefault(bool value, bool applyForAlreadyCreatedGroups)
{
    restoreComponentsByDefault_ = value;
    if (!applyForAlreadyCreatedGroups)
        return;
    for (auto& [key, group] : poolCache_)
        group.SetRestoreComponents(value);
}

void Pool::SetRestoreComponentsForObject(Object& source, bool value)
{
    GroupOf(source).SetRestoreComponents(value);
}

void Pool::ClearGroup(const Object& source, bool clearWorkList)
{
    const auto group = poolCache_.find(source.InstanceId());
    // A group with copies at work must stay, because its units point back to it and the marks
    // point to its units.
    if (group != poolCache_.end() && group->second.Clear(clearWorkList))
        poolCache_.erase(group);
}

bool Pool::Clear(bool clearWorkList)
{
    for (auto group = poolCache_.begin(); group != poolCache_.end();)
        group = group->second.Clear(clearWorkList) ? poolCache_.erase(group) : std::next(group);
    return poolCache_.empty();
}

UnitGroup& Pool::GroupOf(Object& source)
{
    const auto [entry, isNew] = poolCache_.try_emplace(source.InstanceId(), *this);
    UnitGroup& group = entry->second;
    if (isNew) {
        group.SetTemplate(source);
        group.SetRestoreComponents(restoreComponentsByDefault_);
    }
    return group;
}

} // namespace framework::core
