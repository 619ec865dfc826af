#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <mutex>

namespace fs = std::filesystem;

namespace platform {
namespace {

fs::path CurrentFile()
{
    return Files::DataFolder() / "preferences.json";
}

fs::path PreviousFile()
{
    return Files::DataFolder() / "preferences.previous.json";
}

/// Far more than any game writes; a larger file is damaged, or no file at all (a link to a device).
constexpr std::size_t kLargestFile = std::size_t{16} << 20;

std::optional<JsonValue> ParseStore(const std::string& text)
{
    // The store is flat; whatever is nested is dropped as it is read.
    const auto isFlat = [](int depth, JsonValue::parse_event_t event, JsonValue&) {
        using Kind = JsonValue::parse_event_t;
        return depth == 0 || (event != Kind::object_start && event != Kind::array_start);
    };
    JsonValue values = JsonValue::parse(text, isFlat, false);
    if (!values.is_object())
        return std::nullopt;
    JsonValue store = JsonValue::object();
    for (auto& [key, value] : values.items())
        if (value.is_number() || value.is_string())
            store[key] = std::move(value);
    return store;
}

class Store {
public:
    std::recursive_mutex mutex;
    int saveCount = 0;

    JsonValue& Values()
    {
        if (!values_)
            Load();
        return *values_;
    }

    const JsonValue* Find(std::string_view key)
    {
        const auto entry = Values().find(key);
        return entry == Values().end() ? nullptr : &*entry;
    }

    std::string Text() { return Values().dump(1, ' ', false, JsonValue::error_handler_t::replace) + "\n"; }

    void Load()
    {
        isBlocked_ = false;
        std::optional<JsonValue> current = ReadOrSetAside(CurrentFile());
        isCurrentFileUsable_ = current && !current->empty();
        if (isCurrentFileUsable_) {
            values_ = std::move(current);
            return;
        }

        // A file that yields nothing is a new game only when its previous copy yields nothing either.
        std::optional<JsonValue> previous = ReadOrSetAside(PreviousFile());
        if (previous && !previous->empty()) {
            if (current)
                SetAside(CurrentFile(), "holds nothing that can be used");
            Log::Warning("Using the previous copy of the preferences, {}", PreviousFile().string());
            values_ = std::move(previous);
        } else {
            if (current)
                Log::Warning("{} holds nothing that can be used; the game starts anew", CurrentFile().string());
            values_ = JsonValue::object();
        }
    }

    bool Save()
    {
        ++saveCount;
        try {
            const std::string text = Text();
            if (isBlocked_)
                throw std::runtime_error("an unreadable file is in the way");
            // A file that held nothing never takes the place of a previous copy that may.
            const fs::path previous = isCurrentFileUsable_ ? PreviousFile() : fs::path();
            if (const std::error_code error = Files::WriteAtomically(CurrentFile(), text, previous);
                error && !isPreviousFailureLogged_) {
                isPreviousFailureLogged_ = true;
                Log::Error("Could not keep the previous copy of the preferences as {}: {}; saving without it",
                           previous.string(), error.message());
            }
            isCurrentFileUsable_ = !values_->empty();
            return true;
        } catch (const std::exception& error) {
            Log::Error("Could not save the preferences to {}: {}", CurrentFile().string(), error.what());
            return false;
        }
    }

private:
    /// The store in `file`; nothing when there is none, or when it cannot be read, and then it is set aside.
    std::optional<JsonValue> ReadOrSetAside(const fs::path& file)
    {
        // A file that cannot even be looked at is there all the same.
        std::error_code error;
        if (fs::symlink_status(file, error).type() == fs::file_type::not_found)
            return std::nullopt;
        // Once more before giving up on it, as a disk may fail to read only for a moment.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                if (const auto text = Files::Read(file, kLargestFile))
                    if (auto store = ParseStore(*text))
                        return store;
            } catch (const std::exception& exception) {
                Log::Warning("Reading {} failed: {}", file.string(), exception.what());
            }
        }
        SetAside(file, "cannot be read");
        return std::nullopt;
    }

    void SetAside(const fs::path& file, std::string_view reason)
    {
        std::error_code error;
        fs::path aside;
        int number = 0;
        do
            aside = fmt::format("{}.damaged-{}", file.string(), ++number);
        while (fs::exists(fs::symlink_status(aside, error)));
        fs::rename(file, aside, error);
        isBlocked_ |= file == CurrentFile() && error;
        if (error)
            Log::Error("{} {}, and could not be set aside: {}", file.string(), reason, error.message());
        else
            Log::Error("{} {}; it was set aside as {}", file.string(), reason, aside.filename().string());
    }

    std::optional<JsonValue> values_;
    /// Set while an unreadable file could not be moved away: saving would overwrite it.
    bool isBlocked_ = false;
    /// Whether the file on disk holds values, and so may become the previous copy at the next save.
    bool isCurrentFileUsable_ = false;
    bool isPreviousFailureLogged_ = false;
};

/// The store, locked for as long as this lives.
class LockedStore {
public:
    Store* operator->() const { return &Instance(); }

private:
    static Store& Instance()
    {
        // Never destroyed: statics may write their last values as they die.
        static Store& store = *new Store;
        return store;
    }

    std::lock_guard<std::recursive_mutex> lock_{Instance().mutex};
};

} // namespace

void Preferences::SetInt(std::string_view key, std::int32_t value)
{
    LockedStore()->Values()[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value)
{
    // JSON has no words for the values that are not finite.
    constexpr float kLargest = std::numeric_limits<float>::max();
    LockedStore()->Values()[std::string(key)] = std::isnan(value) ? 0.0f : std::clamp(value, -kLargest, kLargest);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    LockedStore()->Values()[std::string(key)] = value;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue)
{
    const LockedStore store;
    const JsonValue* value = store->Find(key);
    if (!value || !value->is_number_integer())
        return defaultValue;
    using Limits = std::numeric_limits<std::int32_t>;
    const double number = value->get<double>();
    return number < Limits::min() || number > Limits::max() ? defaultValue : value->get<std::int32_t>();
}

float Preferences::GetFloat(std::string_view key, float defaultValue)
{
    const LockedStore store;
    const JsonValue* value = store->Find(key);
    if (!value || !value->is_number_float() || std::abs(value->get<double>()) > std::numeric_limits<float>::max())
        return defaultValue;
    return value->get<float>();
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue)
{
    const LockedStore store;
    const JsonValue* value = store->Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key)
{
    return LockedStore()->Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key)
{
    LockedStore()->Values().erase(std::string(key));
}

void Preferences::DeleteAll()
{
    LockedStore()->Values().clear();
}

bool Preferences::Save()
{
    return LockedStore()->Save();
}

int Preferences::SaveCount()
{
    return LockedStore()->saveCount;
}

void Preferences::Reload()
{
    LockedStore()->Load();
}

std::string Preferences::ToJson()
{
    return LockedStore()->Text();
}

} // namespace platform
