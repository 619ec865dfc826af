/*
 * Two key-value stores behind one interface: one forwards to the engine's preferences, the other
 * is itself a map in memory. In both, `TryGetValue` tests for the key before reading it.
 */
#include "framework/host/storage/KeyValueStorage.h"

#include "framework/Vocabulary.h"
#include "framework/core/Errors.h"
#include "platform/storage/Preferences.h"

#include <system_error>

namespace framework::host {

bool PlayerPrefsStorage::ContainsKey(const std::string& key) const
{
    return Preferences::HasKey(key);
}

bool PlayerPrefsStorage::Remove(const std::string& key)
{
    // The test must come before the deletion, since afterwards nothing would tell whether the key
    // was there.
    if (!ContainsKey(key))
        return false;
    Preferences::DeleteKey(key);
    return true;
}

std::optional<std::string> PlayerPrefsStorage::TryGetValue(const std::string& key) const
{
    // `Get` alone cannot tell a missing key from a stored empty text.
    return ContainsKey(key) ? std::optional(Get(key)) : std::nullopt;
}

void PlayerPrefsStorage::Save()
{
    if (!Preferences::Save())
        throw std::system_error(std::make_error_code(std::errc::io_error), "The preferences were not saved");
}

std::string PlayerPrefsStorage::Get(const std::string& key) const
{
    return Preferences::GetString(key);
}

void PlayerPrefsStorage::Set(const std::string& key, const std::string& value)
{
    Preferences::SetString(key, value);
}

std::optional<std::string> InMemoryKeyValueStorage::TryGetValue(const std::string& key) const
{
    // The optional holds a copy, so later changes to the map do not reach it.
    return contains(key) ? std::optional(at(key)) : std::nullopt;
}

std::string InMemoryKeyValueStorage::Get(const std::string& key) const
{
    if (!contains(key))
        throw KeyNotFoundError(key);
    return at(key);
}

} // namespace framework::host
