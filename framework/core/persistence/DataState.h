#pragma once

#include "framework/Vocabulary.h"
#include "framework/core/Errors.h"

#include <any>
#include <map>
#include <optional>

namespace framework::core {

/// Typed values in a tree of dotted paths ("a.b.c"), with listeners per path. A name may hold a value and a subtree
/// at once. Reading a value as another type than it was set with is an `InvalidCastError`. Main thread only.
class DataState {
public:
    /// One level of the tree: its own values, and the levels below it.
    class StateLeaf {
    public:
        StateLeaf() = default;
        StateLeaf(const StateLeaf&) = delete;

        void Set(std::string_view path, std::any value);
        /// Null when there is no value at the path.
        const std::any* Find(std::string_view path) const;
        void Remove(std::string_view path);

        StateLeaf* GetLeaf(std::string_view leafName) const;
        /// Does nothing when the name is taken.
        void AddLeaf(std::string_view leafName, std::unique_ptr<StateLeaf> leaf);
        /// Null for the root.
        StateLeaf* Parent() const { return parent_; }
        void SetParent(StateLeaf* parent) { parent_ = parent; }

    private:
        std::map<std::string, std::any, std::less<>> values_;
        std::map<std::string, std::unique_ptr<StateLeaf>, std::less<>> leaves_;
        StateLeaf* parent_ = nullptr;
    };

    /// Gets the old value and the new one.
    using UpdateCallback = Callback<const std::any&, const std::any&>;

    /// Calls the listeners of exactly this path, also when the value is unchanged.
    template <class T>
    void Set(const std::string& valueName, T value)
    {
        Store(valueName, Get<T>(valueName), std::move(value));
    }

    template <class T>
    T Get(const std::string& valueName) const
    {
        return TryGet<T>(valueName).value_or(T());
    }

    template <class T>
    std::optional<T> TryGet(const std::string& valueName) const
    {
        const std::any* value = leaf_.Find(valueName);
        if (!value)
            return std::nullopt;
        if (value->type() != typeid(T))
            throw InvalidCastError("'" + valueName + "' holds a value of another type.");
        return std::any_cast<T>(*value);
    }

    /// Removes the value and the subtree of the same name; nothing at all when there is no value. No listener is
    /// called.
    void Remove(const std::string& valueName) { leaf_.Remove(valueName); }

    void AddListener(std::string valueName, UpdateCallback callback);
    /// Removes the path's oldest listener.
    void RemoveListener(const std::string& valueName);
    /// Puts the listeners added from now on into a group, which `Stop` removes as a whole.
    void Listen(std::string groupName) { currentGroup_ = std::move(groupName); }
    void Stop(const std::string& groupName);

private:
    struct StateListener {
        std::string groupName;
        std::string listenValue;
        UpdateCallback updateCallback;
    };

    void Store(const std::string& valueName, const std::any& oldValue, const std::any& newValue);

    std::vector<StateListener> listeners_;
    StateLeaf leaf_;
    std::string currentGroup_ = "default";
};

} // namespace framework::core
