/*
 * Serves typed values by path from an in-memory tree backed by the preferences. Get looks in the
 * tree first and falls back to ReadFromPrefs, whose result it puts in the tree; Set writes the
 * preferences, unless told not to, and then the tree. WriteToPrefs and ReadFromPrefs choose the
 * encoding from T at compile time and must stay in step, or a stored value would be read in the
 * wrong form.
 */
#pragma once

#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "framework/core/persistence/DataState.h"

namespace framework::core {

/// A `DataState` mirrored into the preferences, each value under its path. Nothing here saves the store.
class IDataStateService {
public:
    virtual ~IDataStateService() = default;

    /// A value that is not in the tree yet is read from the store and put there. Damaged text throws.
    template <class T>
    T Get(const std::string& path, T defaultValue = T())
    {
        // The default goes into the tree too, but not into the preferences: after Get(path, 5) on
        // a missing key, Get(path, 7) also returns 5. Putting it there calls the path's listeners,
        // with T() as the old value.
        if (!TryGet<T>(path))
            State().Set(path, ReadFromPrefs(path, std::move(defaultValue)));
        return State().Get<T>(path);
    }

    /// Looks only in the tree.
    template <class T>
    std::optional<T> TryGet(const std::string& path)
    {
        return State().TryGet<T>(path);
    }

    template <class T>
    void Set(const std::string& path, T value, bool writeToPrefs = true)
    {
        if (writeToPrefs)
            WriteToPrefs(path, value);
        // Comes last because the value is moved away here; listeners then run with the preferences
        // already written.
        State().Set(path, std::move(value));
    }

    virtual void Remove(const std::string& path) = 0;
    virtual void AddListener(std::string valueName, DataState::UpdateCallback callback) = 0;
    virtual void RemoveListener(const std::string& valueName) = 0;

private:
    virtual DataState& State() = 0;

    template <class T>
    static void WriteToPrefs(const std::string& key, const T& value)
    {
        // The match is exact, so a double or a long takes the last branch and is stored as JSON
        // text.
        if constexpr (std::is_same_v<T, int>)
            CustomPlayerPrefs::SetInt(key, value);
        else if constexpr (std::is_same_v<T, float>)
            CustomPlayerPrefs::SetFloat(key, value);
        else if constexpr (std::is_same_v<T, std::string>)
            CustomPlayerPrefs::SetString(key, value);
        else if constexpr (std::is_same_v<T, bool>)
            CustomPlayerPrefs::SetBool(key, value);
        else if constexpr (std::is_same_v<T, DateTime>)
            CustomPlayerPrefs::SetDateTime(key, value);
        else
            CustomPlayerPrefs::SetString(key, StandardJson::Serialize(value));
    }

    template <class T>
    static T ReadFromPrefs(const std::string& key, T defaultValue)
    {
        // The types int, float, std::string and bool hand the default to their getter. For others
        // an empty text means no value, and a JSON text that yields nothing gives T(), not the
        // default.
        if constexpr (std::is_same_v<T, int>)
            return CustomPlayerPrefs::GetInt(key, defaultValue);
        else if constexpr (std::is_same_v<T, float>)
            return CustomPlayerPrefs::GetFloat(key, defaultValue);
        else if constexpr (std::is_same_v<T, std::string>)
            return CustomPlayerPrefs::GetString(key, defaultValue);
        else if constexpr (std::is_same_v<T, bool>)
            return CustomPlayerPrefs::GetBool(key, defaultValue);
        else if (const std::string text = CustomPlayerPrefs::GetString(key); text.empty())
            return defaultValue;
        else if constexpr (std::is_same_v<T, DateTime>)
            return CustomPlayerPrefs::ParseDateTime(text);
        else
            return StandardJson::Deserialize<T>(text).value_or(T());
    }
};

} // namespace framework::core
