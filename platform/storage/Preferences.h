#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The key-value preference store: one flat JSON object, `preferences.json`, in the data folder, read on first use.
/// A key holds an integer, a float or a text; reading it as another kind gives the default. A file that is no regular
/// file, cannot be parsed, or also holds values of other kinds is set aside, and its previous copy is used when that
/// reads whole. Any thread.
class Preferences {
public:
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Empties the store. The next save keeps no previous copy and removes the one there is, which holds what was
    /// deleted.
    static void DeleteAll();

    /// Replaces the file in one step and keeps the previous copy. A failure is logged and leaves the old file whole.
    static bool Save();
    /// How often `Save` has been called.
    static int SaveCount();
    /// Forgets unsaved changes and reads the file again, as a restart would.
    static void Reload();
    /// The live store as the text that `Save` would write.
    static std::string ToJson();
};

} // namespace platform
