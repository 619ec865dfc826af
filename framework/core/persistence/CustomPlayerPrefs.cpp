/*
 * Encodes typed values as the integers, floats and texts that Preferences holds, and decodes them
 * again. Booleans pass through SetInt and GetInt, while doubles, date-times and JSON pass through
 * SetString and GetString. Writes go to Preferences first and then through SaveIf. Numeric text
 * goes through WithPlainSigns before parsing, and JSON reads try two parsers in turn. No state is
 * kept here.
 */
#include "framework/core/persistence/CustomPlayerPrefs.h"

#include "framework/core/json/JSONParser.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

#include <algorithm>

namespace framework::core {
namespace {

constexpr int BOOL_TRUE_INT_VALUE = 1;
constexpr int BOOL_FALSE_INT_VALUE = 0;

void SaveIf(bool isSaveImmediately)
{
    if (isSaveImmediately)
        CustomPlayerPrefs::Save();
}

void LogDamage(std::string_view key, std::string_view reason)
{
    Log::Error("[CustomPlayerPrefs] The value of \"{}\" is damaged and reads as its default: {}", key, reason);
}

/// Earlier installs wrote numbers in the device's culture, with its decimal separator and its minus sign.
std::string WithPlainSigns(std::string_view stored)
{
    static constexpr std::string_view kTypographicMinus = "\u2212";
    std::string text(stored);
    for (auto at = text.find(kTypographicMinus); at != std::string::npos; at = text.find(kTypographicMinus))
        text.replace(at, kTypographicMinus.size(), "-");
    // A leading plus goes, but the one in an exponent, as in 1E+20, stays.
    if (text.starts_with('+'))
        text.erase(0, 1);

    // A mark that another one follows groups digits.
    if (const auto first = text.find_first_of(".,"); first != text.find_last_of(".,"))
        std::erase(text, char(text[first]));
    // Traced: "1.234.567,5" loses its points above and becomes "1234567.5" here; "1,234,567" ends
    // as "1234567"; the lone comma of "0,5" becomes a point.
    std::ranges::replace(text, ',', '.');
    return text;
}

} // namespace

void CustomPlayerPrefs::SetBool(std::string_view key, bool value, bool isSaveImmediately)
{
    SetInt(key, value ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE, isSaveImmediately);
}

void CustomPlayerPrefs::SetInt(std::string_view key, int value, bool isSaveImmediately)
{
    Preferences::SetInt(key, value);
    SaveIf(isSaveImmediately);
}

void CustomPlayerPrefs::SetFloat(std::string_view key, float value, bool isSaveImmediately)
{
    Preferences::SetFloat(key, value);
    SaveIf(isSaveImmediately);
}

void CustomPlayerPrefs::SetDouble(std::string_view key, double value, bool isSaveImmediately)
{
    // Seventeen significant digits bring back the exact double; 0.1 is stored as
    // 0.10000000000000001.
    SetString(key, fmt::format("{:.17G}", value), isSaveImmediately);
}

void CustomPlayerPrefs::SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately)
{
    SetString(key, std::to_string(value.ToBinary()), isSaveImmediately);
}

void CustomPlayerPrefs::SetString(std::string_view key, std::string_view value, bool isSaveImmediately)
{
    Preferences::SetString(key, value);
    SaveIf(isSaveImmediately);
}

void CustomPlayerPrefs::SetJson(std::string_view key, const JsonTree& json, bool saveImmediately)
{
    // ReadJson takes the empty text as no value, so an empty optional later reads as the caller's
    // default.
    SetString(key, json.IsNull() ? std::string() : StandardJson::Write(json), saveImmediately);
}

bool CustomPlayerPrefs::GetBool(std::string_view key, bool defaultValue)
{
    // A missing key yields the integer of the default and passes the same comparison; a stored 2
    // reads as false even if the default is true.
    return GetInt(key, defaultValue ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE) == BOOL_TRUE_INT_VALUE;
}

int CustomPlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    return Preferences::GetInt(key, defaultValue);
}

float CustomPlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Preferences::GetFloat(key, defaultValue);
}

double CustomPlayerPrefs::GetDouble(std::string_view key, double defaultValue)
{
    return detail::ParseNumber<double>(WithPlainSigns(GetString(key))).value_or(defaultValue);
}

DateTime CustomPlayerPrefs::GetDateTime(std::string_view key, DateTime defaultValue)
{
    const std::string text = GetString(key);
    if (text.empty())
        return defaultValue;
    try {
        return ParseDateTime(text);
    } catch (const std::exception& error) {
        LogDamage(key, error.what());
        return defaultValue;
    }
}

DateTime CustomPlayerPrefs::ParseDateTime(std::string_view text)
{
    return DateTime::FromBinary(detail::ReadNumber<std::int64_t>(WithPlainSigns(text), true));
}

std::string CustomPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Preferences::GetString(key, defaultValue);
}

// Conversion runs inside the try blocks, so a tree that parses but does not convert also moves on
// to the extended reader. The callback may therefore run twice and must not leave a half-made
// result; GetObjectValue assigns after FromJson has returned.
void CustomPlayerPrefs::ReadJson(std::string_view key, const std::function<void(const JsonTree&, JsonDialect)>& convert)
{
    const std::string text = GetString(key);
    if (text.empty())
        return;

    std::string rejection;
    try {
        if (const JsonTree json = StandardJson::Parse(text); !json.IsNull())
            convert(json, JsonDialect::Standard);
        // A standard null also ends here, leaving the default in place with nothing logged.
        return;
    } catch (const std::exception& error) {
        rejection = error.what();
    }

    try {
        // A null from the extended reader counts as damage, logged with the standard reader's
        // reason kept above.
        if (const JsonTree json = JSONParser::Parse(text); !json.IsNull())
            convert(json, JsonDialect::Extended);
        else
            LogDamage(key, rejection);
    } catch (const std::exception& error) {
        LogDamage(key, error.what());
    }
}

bool CustomPlayerPrefs::HasKey(std::string_view key)
{
    return Preferences::HasKey(key);
}

void CustomPlayerPrefs::DeleteKey(std::string_view key)
{
    Preferences::DeleteKey(key);
    Save();
}

void CustomPlayerPrefs::DeleteAll()
{
    Preferences::DeleteAll();
    Save();
}

void CustomPlayerPrefs::Save()
{
    Preferences::Save();
}

} // namespace framework::core
