#pragma once

#include "platform/core/Event.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The key-value preference store: one flat JSON object, `preferences.json`, in the data folder, read on first use and
/// written compact. Once the data folder is locked, the store is read and written only in the folder that was locked.
/// A key holds an integer, a float or a text. An integer reads from a float that is a whole number and from a text
/// that holds a number, a float from an integer and from such a text; anything else read as another kind gives the
/// default. A file that is no regular file, cannot be parsed, also holds values of other kinds, or holds none of the
/// previous copy's keys in a kind that reads as theirs, is set aside, and its previous copy is used when that reads
/// whole. Any thread.
class Preferences {
public:
    /// The most that `Save` writes; a store that has grown larger is not saved.
    static constexpr std::size_t kLargestFile = std::size_t{16} << 20;

    /// Raised on the saving thread with a sentence for the player, the first time in a run that a save fails.
    static inline Event<const std::string&> OnCannotSave;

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

    /// Replaces the file in one step and keeps the previous copy. A failure leaves the old file whole and is logged
    /// once for as long as its cause stays the same.
    static bool Save();
    /// How often `Save` has been called.
    static int SaveCount();
    /// Forgets unsaved changes and reads the file again, as a restart would.
    static void Reload();
    /// The live store as the text that `Save` would write.
    static std::string ToJson();
};

} // namespace platform
