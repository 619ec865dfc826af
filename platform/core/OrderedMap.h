#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {

/// A small map that keeps insertion order, for every map whose order can be seen. Lookup is linear, and adding an
/// entry invalidates references. It follows the standard containers' names so that generic code accepts it.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            insert_or_assign(key, value);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return IndexOf(key) < size(); }

    /// The value of `key`, or null.
    Value* TryGet(const Key& key) { return contains(key) ? &find(key)->second : nullptr; }
    const Value* TryGet(const Key& key) const { return contains(key) ? &find(key)->second : nullptr; }

    Value& at(const Key& key) { return entries_.at(IndexOf(key)).second; }
    const Value& at(const Key& key) const { return entries_.at(IndexOf(key)).second; }
    Value& operator[](const Key& key) { return emplace(key, Value{}).first->second; }

    /// Adds the entry unless the key is there.
    std::pair<iterator, bool> emplace(const Key& key, Value value)
    {
        if (const auto entry = find(key); entry != end())
            return {entry, false};
        entries_.emplace_back(key, std::move(value));
        return {end() - 1, true};
    }

    /// An existing key keeps its place.
    void insert_or_assign(const Key& key, Value value)
    {
        if (const auto entry = find(key); entry != end())
            entry->second = std::move(value);
        else
            entries_.emplace_back(key, std::move(value));
    }

    iterator erase(const_iterator entry) { return entries_.erase(entry); }
    size_t erase(const Key& key)
    {
        const auto entry = find(key);
        if (entry == end())
            return 0;
        entries_.erase(entry);
        return 1;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    size_t IndexOf(const Key& key) const
    {
        size_t index = 0;
        while (index < entries_.size() && !(entries_[index].first == key))
            ++index;
        return index;
    }

    std::vector<value_type> entries_;
};

} // namespace platform
