#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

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

/// Far more than any game writes; a larger file is damaged.
constexpr std::size_t kLargestFile = std::size_t{16} << 20;

/// Keys in a sorted map, so that finding one takes the same short time however many there are.
using Values = nlohmann::json;

/// What a file holds: the values of the kinds that the store writes, and whether there was anything else.
struct Contents {
    Values values;
    bool isWhole = true;
};

std::optional<Contents> ParseStore(const std::string& text)
{
    Contents contents;
    // The store is flat; whatever is nested is dropped as it is read.
    const auto isFlat = [&](int depth, Values::parse_event_t event, Values&) {
        using Kind = Values::parse_event_t;
        if (depth == 0 || (event != Kind::object_start && event != Kind::array_start))
            return true;
        contents.isWhole = false;
        return false;
    };
    contents.values = Values::parse(text, isFlat, false);
    if (!contents.values.is_object())
        return std::nullopt;
    for (auto value = contents.values.begin(); value != contents.values.end();) {
        if (value->is_number() || value->is_string()) {
            ++value;
        } else {
            contents.isWhole = false;
            value = contents.values.erase(value);
        }
    }
    return contents;
}

class Store {
public:
    std::recursive_mutex mutex;
    int saveCount = 0;

    Values& Get()
    {
        if (!values_)
            Load();
        return *values_;
    }

    const Values* Find(std::string_view key)
    {
        const auto entry = Get().find(key);
        return entry == Get().end() ? nullptr : &*entry;
    }

    std::string Text() { return Get().dump(1, ' ', false, Values::error_handler_t::replace) + "\n"; }

    void Load()
    {
        isBlocked_ = false;
        isEverythingDeleted_ = false;
        std::optional<Contents> current = ReadOrSetAside(CurrentFile());
        isCurrentFileUsable_ = current && current->isWhole && !current->values.empty();
        if (isCurrentFileUsable_) {
            values_ = std::move(current->values);
            return;
        }

        // A file that holds nothing, or also values of kinds that are never written, gives way to a previous copy
        // that reads whole. Where no copy does, what reads is kept.
        std::optional<Contents> previous = ReadOrSetAside(PreviousFile());
        const bool isPreviousWhole = previous && previous->isWhole && !previous->values.empty();
        const bool hasPrevious = previous && !previous->values.empty();
        if (current && !current->isWhole)
            SetAside(CurrentFile(), "holds values of kinds that the preferences never hold");
        else if (current && hasPrevious)
            SetAside(CurrentFile(), "holds nothing that can be used");

        if (current && !current->values.empty() && !isPreviousWhole) {
            Log::Warning("Keeping the values of {} that can be read", CurrentFile().string());
            values_ = std::move(current->values);
        } else if (hasPrevious) {
            Log::Warning("Using the previous copy of the preferences, {}", PreviousFile().string());
            values_ = std::move(previous->values);
        } else {
            if (current && !current->isWhole)
                Log::Warning("{} held nothing that can be used; the game starts anew", CurrentFile().string());
            values_ = Values::object();
        }
    }

    void DeleteAll()
    {
        Get().clear();
        isEverythingDeleted_ = true;
    }

    bool Save()
    {
        ++saveCount;
        try {
            const std::string text = Text();
            if (isBlocked_)
                throw std::runtime_error("an unreadable file is in the way");
            // A file that held nothing never takes the place of a previous copy that may; after everything was
            // deleted, no copy is kept at all.
            const bool isCopyKept = isCurrentFileUsable_ && !isEverythingDeleted_;
            const fs::path previous = isCopyKept ? PreviousFile() : fs::path();
            if (const std::error_code error = Files::WriteAtomically(CurrentFile(), text, previous);
                error && !isPreviousFailureLogged_) {
                isPreviousFailureLogged_ = true;
                Log::Error("Could not keep the previous copy of the preferences as {}: {}; saving without it",
                           previous.string(), error.message());
            }
            isCurrentFileUsable_ = !values_->empty();
            if (isEverythingDeleted_)
                RemovePreviousCopy();
            return true;
        } catch (const std::exception& error) {
            Log::Error("Could not save the preferences to {}: {}", CurrentFile().string(), error.what());
            return false;
        }
    }

private:
    /// The store in `file`; nothing when there is none, or when it cannot be read, and then it is set aside.
    std::optional<Contents> ReadOrSetAside(const fs::path& file)
    {
        // A file that cannot even be looked at is there all the same.
        std::error_code error;
        if (fs::symlink_status(file, error).type() == fs::file_type::not_found)
            return std::nullopt;
        // A directory, a pipe or a device is not read at all: that could take for ever.
        if (const fs::file_type type = fs::status(file, error).type();
            !error && type != fs::file_type::regular && type != fs::file_type::not_found) {
            SetAside(file, "is not a file");
            return std::nullopt;
        }
        // Once more before giving up on it, as a disk may fail to read only for a moment.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                if (const auto text = Files::Read(file, kLargestFile))
                    if (auto contents = ParseStore(*text))
                        return contents;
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

    void RemovePreviousCopy()
    {
        std::error_code error;
        fs::remove(PreviousFile(), error);
        if (error)
            Log::Error("Could not delete the previous copy of the preferences, {}: {}", PreviousFile().string(),
                       error.message());
        else
            isEverythingDeleted_ = false;
    }

    std::optional<Values> values_;
    /// Set while an unreadable file could not be moved away: saving would overwrite it.
    bool isBlocked_ = false;
    /// Whether the file on disk holds values, and so may become the previous copy at the next save.
    bool isCurrentFileUsable_ = false;
    /// Set from `DeleteAll` until a save has removed the previous copy, which holds what was deleted.
    bool isEverythingDeleted_ = false;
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
    LockedStore()->Get()[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value)
{
    // JSON has no words for the values that are not finite.
    constexpr float kLargest = std::numeric_limits<float>::max();
    LockedStore()->Get()[std::string(key)] = std::isnan(value) ? 0.0f : std::clamp(value, -kLargest, kLargest);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    LockedStore()->Get()[std::string(key)] = value;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue)
{
    const LockedStore store;
    const Values* value = store->Find(key);
    if (!value || !value->is_number_integer())
        return defaultValue;
    using Limits = std::numeric_limits<std::int32_t>;
    const double number = value->get<double>();
    return number < Limits::min() || number > Limits::max() ? defaultValue : value->get<std::int32_t>();
}

float Preferences::GetFloat(std::string_view key, float defaultValue)
{
    const LockedStore store;
    const Values* value = store->Find(key);
    if (!value || !value->is_number_float() || std::abs(value->get<double>()) > std::numeric_limits<float>::max())
        return defaultValue;
    return value->get<float>();
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue)
{
    const LockedStore store;
    const Values* value = store->Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key)
{
    return LockedStore()->Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key)
{
    LockedStore()->Get().erase(std::string(key));
}

void Preferences::DeleteAll()
{
    LockedStore()->DeleteAll();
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
