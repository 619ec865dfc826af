#pragma once

#include "framework/core/json/StandardJson.h"

namespace framework::core {

/// Every persisted value goes through here. The encodings are those of earlier installs and must not change (see
/// docs/framework-services.md). Setters save only when asked, deletions always. A damaged value reads as the default.
class CustomPlayerPrefs {
public:
    static constexpr std::string_view DEFAULT_STRING = "";
    static constexpr DateTime DEFAULT_DATE_TIME = DateTime::MinValue();

    static void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
    static void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
    static void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
    static void SetDouble(std::string_view key, double value, bool isSaveImmediately = false);
    static void SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately = false);
    static void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false);

    /// Stores a list, map or record (see JsonMapping.h) as JSON text, and an empty optional as the empty text.
    template <class T>
    static void SetObjectValue(std::string_view key, const T& value, bool saveImmediately = false)
    {
        SetJson(key, ToJson(value, JsonDialect::Standard), saveImmediately);
    }

    /// True only for a stored 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue = DEFAULT_DATE_TIME);
    static std::string GetString(std::string_view key, std::string_view defaultValue = DEFAULT_STRING);

    /// Text that the standard reader rejects gets a second chance with the extended one.
    template <class T>
    static T GetObjectValue(std::string_view key, T defaultValue = T())
    {
        ReadJson(key, [&](const JsonTree& json, JsonDialect dialect) { defaultValue = FromJson<T>(json, dialect); });
        return defaultValue;
    }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    /// The date-time of a stored text; throws when the text is damaged.
    static DateTime ParseDateTime(std::string_view text);

private:
    static void SetJson(std::string_view key, const JsonTree& json, bool saveImmediately);
    static void ReadJson(std::string_view key, const std::function<void(const JsonTree&, JsonDialect)>& convert);
};

} // namespace framework::core
