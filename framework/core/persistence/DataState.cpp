/*
 * Keeps values in a tree of dotted paths and calls listeners on writes. Set, Find and Remove split
 * the path at its first dot and pass the rest to the child leaf of that name; a path without a dot
 * addresses the level's own values. Set creates missing levels, while Find and Remove stop at the
 * first one. Listeners sit in one flat list, matched by full path, and Store calls them after the
 * tree is updated.
 */
#include "framework/core/persistence/DataState.h"

#include <algorithm>

namespace framework::core {

void DataState::StateLeaf::Set(std::string_view path, std::any value)
{
    const auto dot = path.find('.');
    if (dot == std::string_view::npos) {
        values_.insert_or_assign(std::string(path), std::move(value));
        return;
    }
    // For "a.b.c" the root makes leaf "a" and passes on "b.c"; "a" makes "b", which stores "c" as
    // a value.
    const std::string_view leafName = path.substr(0, dot);
    if (!GetLeaf(leafName))
        AddLeaf(leafName, std::make_unique<StateLeaf>());
    GetLeaf(leafName)->Set(path.substr(dot + 1), std::move(value));
}

const std::any* DataState::StateLeaf::Find(std::string_view path) const
{
    if (const auto dot = path.find('.'); dot != std::string_view::npos) {
        const StateLeaf* child = GetLeaf(path.substr(0, dot));
        return child ? child->Find(path.substr(dot + 1)) : nullptr;
    }
    const auto found = values_.find(path);
    return found == values_.end() ? nullptr : &found->second;
}

void DataState::StateLeaf::Remove(std::string_view path)
{
    if (const auto dot = path.find('.'); dot != std::string_view::npos) {
        if (StateLeaf* child = GetLeaf(path.substr(0, dot)))
            child->Remove(path.substr(dot + 1));
    } else if (const std::string name(path); values_.erase(name) > 0) {
        leaves_.erase(name);
    }
}

DataState::StateLeaf* DataState::StateLeaf::GetLeaf(std::string_view leafName) const
{
    const auto found = leaves_.find(leafName);
    return found == leaves_.end() ? nullptr : found->second.get();
}

void DataState::StateLeaf::AddLeaf(std::string_view leafName, std::unique_ptr<StateLeaf> leaf)
{
    leaf->SetParent(this);
    leaves_.try_emplace(std::string(leafName), std::move(leaf));
}

void DataState::Store(const std::string& valueName, const std::any& oldValue, const std::any& newValue)
{
    leaf_.Set(valueName, newValue);
    // A callback may add or remove listeners.
    const std::vector<StateListener> listeners = listeners_;
    // Because of the copy, a listener removed by a callback is still called in this round, and one
    // added waits for the next write.
    for (const StateListener& listener : listeners) {
        if (listener.listenValue == valueName)
            listener.updateCallback(oldValue, newValue);
    }
}

void DataState::AddListener(std::string valueName, UpdateCallback callback)
{
    listeners_.push_back({currentGroup_, std::move(valueName), std::move(callback)});
}

void DataState::RemoveListener(const std::string& valueName)
{
    const auto found = std::ranges::find(listeners_, valueName, &StateListener::listenValue);
    if (found != listeners_.end())
        listeners_.erase(found);
}

void DataState::Stop(const std::string& groupName)
{
    // The current group stays as it is, so listeners added later still join the stopped group if
    // it was the current one.
    std::erase_if(listeners_, [&](const StateListener& listener) { return listener.groupName == groupName; });
}

} // namespace framework::core
