#pragma once

#include "platform/core/OrderedMap.h"

#include <optional>
#include <string>

namespace framework::host {

/// One text for each key. Only `Save` writes to the disk.
class IKeyValueStorage {
public:
    virtual ~IKeyValueStorage() = default;

    virtual bool ContainsKey(const std::string& key) const = 0;
    /// Whether the key was there.
    virtual bool Remove(const std::string& key) = 0;
    virtual std::optional<std::string> TryGetValue(const std::string& key) const = 0;
    virtual void Save() = 0;
    virtual std::string Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
};

/// The engine's preferences. `Get` of a missing key is empty, and a `Save` that fails is a `std::system_error`.
class PlayerPrefsStorage final : public IKeyValueStorage {
public:
    bool ContainsKey(const std::string& key) const override;
    bool Remove(const std::string& key) override;
    std::optional<std::string> TryGetValue(const std::string& key) const override;
    void Save() override;
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
};

/// A map that lasts as long as the object. `Get` of a missing key is a `KeyNotFoundError`.
class InMemoryKeyValueStorage final : public IKeyValueStorage, public platform::OrderedMap<std::string, std::string> {
public:
    bool ContainsKey(const std::string& key) const override { return contains(key); }
    bool Remove(const std::string& key) override { return erase(key) > 0; }
    std::optional<std::string> TryGetValue(const std::string& key) const override;
    void Save() override {}
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override { insert_or_assign(key, value); }
};

} // namespace framework::host
