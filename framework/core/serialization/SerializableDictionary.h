#pragma once

#include "framework/Vocabulary.h"
#include "framework/core/Errors.h"
#include "platform/core/OrderedMap.h"

#include <algorithm>

namespace framework::core {

/// An authored table. What was authored is kept as two parallel lists, from which the table is built in their order;
/// a repeated key takes its last value. Changes made at run time never reach the lists.
template <class Key, class Value>
class SerializableDictionary {
public:
    SerializableDictionary() = default;

    SerializableDictionary(std::initializer_list<std::pair<Key, Value>> entries)
    {
        for (const auto& [key, value] : entries) {
            keysList_.push_back(key);
            valuesList_.push_back(value);
        }
        OnAfterDeserialize();
    }

    /// Keys without a value, and values without a key, are dropped.
    static SerializableDictionary FromLists(std::vector<Key> keys, std::vector<Value> values)
    {
        SerializableDictionary table;
        table.keysList_ = std::move(keys);
        table.valuesList_ = std::move(values);
        table.OnAfterDeserialize();
        return table;
    }

    /// What an editor does: adds an entry at the end of the authored lists, where a repeated key takes the new value.
    void AddStoredEntry(const Key& key, Value value)
    {
        // Entries without a partner are dropped by every rebuild; they must not pair up with the new one.
        const std::size_t paired = std::min(keysList_.size(), valuesList_.size());
        keysList_.erase(keysList_.begin() + static_cast<std::ptrdiff_t>(paired), keysList_.end());
        valuesList_.erase(valuesList_.begin() + static_cast<std::ptrdiff_t>(paired), valuesList_.end());
        keysList_.push_back(key);
        valuesList_.push_back(value);
        dictionary_.insert_or_assign(key, std::move(value));
    }

    /// Rebuilds the table from the authored lists.
    void OnAfterDeserialize()
    {
        dictionary_.clear();
        for (std::size_t i = 0; i < keysList_.size() && i < valuesList_.size(); ++i)
            dictionary_.insert_or_assign(keysList_[i], valuesList_[i]);
    }

    /// An absent key is a `KeyNotFoundError`.
    Value& operator[](const Key& key) { return Required(dictionary_.TryGet(key)); }
    const Value& operator[](const Key& key) const { return Required(dictionary_.TryGet(key)); }

    Value Get(const Key& key, Value defaultValue) const
    {
        const Value* value = TryGetValue(key);
        return value ? *value : defaultValue;
    }

    /// Null when the key is absent.
    Value* TryGetValue(const Key& key) { return dictionary_.TryGet(key); }
    const Value* TryGetValue(const Key& key) const { return dictionary_.TryGet(key); }

    /// Inserts or replaces.
    void Set(const Key& key, Value value) { dictionary_.insert_or_assign(key, std::move(value)); }

    /// A key that is already there is an `ArgumentError`.
    void Add(const Key& key, Value value)
    {
        if (!dictionary_.emplace(key, std::move(value)).second)
            throw ArgumentError("The dictionary already holds that key.");
    }

    bool Remove(const Key& key) { return dictionary_.erase(key) > 0; }
    void Clear() { dictionary_.clear(); }

    int Count() const { return static_cast<int>(dictionary_.size()); }
    bool ContainsKey(const Key& key) const { return dictionary_.contains(key); }

    bool ContainsValue(const Value& value) const
    {
        return std::any_of(begin(), end(), [&](const auto& entry) { return entry.second == value; });
    }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const auto& entry : dictionary_)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        for (const auto& entry : dictionary_)
            values.push_back(entry.second);
        return values;
    }

    auto begin() const { return dictionary_.begin(); }
    auto end() const { return dictionary_.end(); }

private:
    template <class Found>
    static Found& Required(Found* value)
    {
        if (!value)
            throw KeyNotFoundError("The dictionary does not hold that key.");
        return *value;
    }

    std::vector<Key> keysList_;
    std::vector<Value> valuesList_;
    OrderedMap<Key, Value> dictionary_;
};

} // namespace framework::core
