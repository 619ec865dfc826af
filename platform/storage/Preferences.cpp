#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/HeldFolder.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <mutex>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr const char* kCurrentName = "preferences.json";
constexpr const char* kPreviousName = "preferences.previous.json";
/// What the store writes reads back whole; so do the files of earlier versions, which wrote the same values indented.
constexpr std::size_t kLargestRead = 2 * Preferences::kLargestFile;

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

/// A number as it stands, or the number that a text holds and nothing else; such a text is what a number of a file
/// written by hand or by another program may have become.
const Values* NumberIn(const Values& value, Values& parsed)
{
    if (value.is_number())
        return &value;
    if (!value.is_string())
        return nullptr;
    parsed = Values::parse(value.get_ref<const std::string&>(), nullptr, false);
    return parsed.is_number() ? &parsed : nullptr;
}

/// An integer, a float that is a whole number, or a text that holds either, within the integer's range.
std::optional<std::int32_t> IntegerIn(const Values& value)
{
    Values parsed;
    const Values* number = NumberIn(value, parsed);
    if (!number)
        return std::nullopt;
    using Limits = std::numeric_limits<std::int32_t>;
    const double whole = number->get<double>();
    if (!(whole >= Limits::min() && whole <= Limits::max()) || std::trunc(whole) != whole)
        return std::nullopt;
    return number->is_number_float() ? static_cast<std::int32_t>(whole) : number->get<std::int32_t>();
}

/// A float, an integer, or a text that holds either, within the float's range.
std::optional<float> FloatIn(const Values& value)
{
    Values parsed;
    const Values* number = NumberIn(value, parsed);
    if (!number || !(std::abs(number->get<double>()) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return number->get<float>();
}

/// Whether `values` has `key` in a form that reads as the kind of `sample`, the value that the game wrote under it.
bool Yields(const Values& values, const std::string& key, const Values& sample)
{
    const auto value = values.find(key);
    if (value == values.end())
        return false;
    if (sample.is_number_integer())
        return IntegerIn(*value).has_value();
    if (sample.is_number_float())
        return FloatIn(*value).has_value();
    return value->is_string();
}

/// Goes through a stored text and stops at the first of its keys that `values` yields in the kind stored there.
class KeySearch : public nlohmann::json_sax<Values> {
public:
    explicit KeySearch(const Values& values) : values_(values) {}

    /// Whether the text had a key of a kind that is stored.
    bool hasKeys = false;
    /// Whether one of those is one that the values yield.
    bool isFound = false;

    bool null() override { return Value(nullptr); }
    bool boolean(bool) override { return Value(nullptr); }
    bool number_integer(number_integer_t number) override { return Value(number); }
    bool number_unsigned(number_unsigned_t number) override { return Value(number); }
    bool number_float(number_float_t number, const string_t&) override { return Value(number); }
    bool string(string_t&) override { return Value(""); }
    bool binary(binary_t&) override { return Value(nullptr); }
    bool start_object(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool key(string_t& key) override
    {
        if (depth_ == 1)
            key_ = std::move(key);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Value(const Values& sample)
    {
        if (depth_ != 1 || sample.is_null())
            return true;
        hasKeys = true;
        isFound = Yields(values_, key_, sample);
        return !isFound;
    }
    bool Enter()
    {
        ++depth_;
        return true;
    }
    bool Leave()
    {
        --depth_;
        return true;
    }

    const Values& values_;
    std::string key_;
    int depth_ = 0;
};

/// Where the store lives: the data folder held since it was locked, or else the one its path names now; null where
/// there is none and `make` is false.
std::shared_ptr<const HeldFolder> StoreFolder(bool make)
{
    const fs::path path = Files::DataFolder();
    if (auto locked = Files::LockedDataFolder(); locked && locked->Path() == path)
        return locked;
    try {
        return std::make_shared<const HeldFolder>(path, make);
    } catch (const std::system_error& error) {
        if (make)
            throw;
        return nullptr;
    }
}

/// Whether `folder` is the data folder held since it was locked, and another now stands at its path: writing there
/// would spoil nothing of this game's, but writing by the path would spoil whatever now stands there.
bool IsReplaced(const std::shared_ptr<const HeldFolder>& folder)
{
    return folder == Files::LockedDataFolder() && !folder->IsAtItsPath();
}

constexpr const char* kReplaced = "another folder has taken its place since the game started";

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

    std::string Text() { return Get().dump(-1, ' ', false, Values::error_handler_t::replace) + "\n"; }

    void Load()
    {
        isBlocked_ = false;
        isEverythingDeleted_ = false;
        isCurrentFileUsable_ = false;
        values_ = Values::object();
        const std::shared_ptr<const HeldFolder> folder = StoreFolder(false);
        if (!folder)
            return;
        std::optional<Contents> current = ReadOrSetAside(folder, kCurrentName);
        const bool isCurrentWhole = current && current->isWhole && !current->values.empty();
        if (isCurrentWhole && !IsForeignToPreviousCopy(*folder, current->values)) {
            isCurrentFileUsable_ = true;
            values_ = std::move(current->values);
            return;
        }

        // A file that holds nothing the game can read gives way to a previous copy that reads whole: one that holds
        // nothing, values of kinds that are never written, or none of the previous copy's keys in a kind that reads as
        // theirs. Where no copy reads whole, what reads is kept.
        std::optional<Contents> previous = ReadOrSetAside(folder, kPreviousName);
        const bool isPreviousWhole = previous && previous->isWhole && !previous->values.empty();
        const bool hasPrevious = previous && !previous->values.empty();
        if (isCurrentWhole && !isPreviousWhole) {
            isCurrentFileUsable_ = true;
            values_ = std::move(current->values);
            return;
        }
        if (current && !current->isWhole)
            SetAside(folder, kCurrentName, "holds values of kinds that the preferences never hold");
        else if (isCurrentWhole)
            SetAside(folder, kCurrentName,
                     fmt::format("holds none of the keys of {} in a kind that reads as theirs", kPreviousName));
        else if (current && hasPrevious)
            SetAside(folder, kCurrentName, "holds nothing that can be used");

        if (current && !current->values.empty() && !isPreviousWhole) {
            Log::Warning("Keeping the values of {} that can be read", (folder->Path() / kCurrentName).string());
            values_ = std::move(current->values);
        } else if (hasPrevious) {
            Log::Warning("Using the previous copy of the preferences, {}", (folder->Path() / kPreviousName).string());
            values_ = std::move(previous->values);
        } else if (current && !current->isWhole) {
            Log::Warning("{} held nothing that can be used; the game starts anew",
                         (folder->Path() / kCurrentName).string());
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
        std::string where = Files::DataFolder().string();
        try {
            const std::string text = Text();
            if (text.size() > Preferences::kLargestFile)
                throw std::runtime_error(fmt::format("the saved game has grown to {} bytes, more than the {} that it "
                                                     "may have",
                                                     text.size(), Preferences::kLargestFile));
            if (isBlocked_)
                throw std::runtime_error("an unreadable file is in the way");
            const std::shared_ptr<const HeldFolder> folder = StoreFolder(true);
            where = folder->Path().string();
            if (IsReplaced(folder))
                throw std::runtime_error(kReplaced);
            // A file that held nothing never takes the place of a previous copy that may; after everything was
            // deleted, no copy is kept at all.
            const bool isCopyKept = isCurrentFileUsable_ && !isEverythingDeleted_;
            if (const std::error_code error =
                    folder->WriteAtomically(kCurrentName, text, isCopyKept ? kPreviousName : std::string());
                error && !isPreviousFailureLogged_) {
                isPreviousFailureLogged_ = true;
                Log::Error("Could not keep the previous copy of the preferences as {}: {}; saving without it",
                           (folder->Path() / kPreviousName).string(), error.message());
            }
            isCurrentFileUsable_ = !values_->empty();
            if (isEverythingDeleted_)
                RemovePreviousCopy(folder);
            if (!lastFailure_.empty())
                Log::Info("The game is saved in {} again", where);
            lastFailure_.clear();
            return true;
        } catch (const std::system_error& error) {
            Fail(where, error.code().message());
        } catch (const std::exception& error) {
            Fail(where, error.what());
        }
        return false;
    }

private:
    /// The store in `name`; nothing when there is none, or when it cannot be read, and then it is set aside.
    std::optional<Contents> ReadOrSetAside(const std::shared_ptr<const HeldFolder>& folder, const std::string& name)
    {
        // A file that cannot even be looked at is there all the same.
        if (folder->TypeOf(name, false) == fs::file_type::not_found)
            return std::nullopt;
        // A directory, a pipe or a device is not read at all: that could take for ever.
        if (const fs::file_type type = folder->TypeOf(name, true);
            type != fs::file_type::regular && type != fs::file_type::not_found && type != fs::file_type::unknown) {
            SetAside(folder, name, "is not a file");
            return std::nullopt;
        }
        // Once more before giving up on it, as a disk may fail to read only for a moment.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                if (const auto text = folder->Read(name, kLargestRead))
                    if (auto contents = ParseStore(*text))
                        return contents;
            } catch (const std::exception& exception) {
                Log::Warning("Reading {} failed: {}", (folder->Path() / name).string(), exception.what());
            }
        }
        SetAside(folder, name, "cannot be read");
        return std::nullopt;
    }

    /// Whether the previous copy, which this game wrote, holds keys of the kinds it writes, and `values` holds none
    /// of them in a form that reads as that kind: then these are not the saved game, whatever they are.
    static bool IsForeignToPreviousCopy(const HeldFolder& folder, const Values& values)
    {
        const std::optional<std::string> text = folder.Read(kPreviousName, kLargestRead);
        if (!text)
            return false;
        // Stops at the first key found, which in a store that follows its previous copy is the first one.
        KeySearch search(values);
        const bool isRead = Values::sax_parse(*text, &search);
        return isRead && search.hasKeys && !search.isFound;
    }

    void SetAside(const std::shared_ptr<const HeldFolder>& folder, const std::string& name, std::string_view reason)
    {
        std::string aside;
        int number = 0;
        do
            aside = fmt::format("{}.damaged-{}", name, ++number);
        while (folder->TypeOf(aside, false) != fs::file_type::not_found &&
               folder->TypeOf(aside, false) != fs::file_type::unknown);
        const std::string file = (folder->Path() / name).string();
        const std::error_code error = IsReplaced(folder) ? std::make_error_code(std::errc::no_such_file_or_directory)
                                                         : folder->Rename(name, aside);
        isBlocked_ |= name == kCurrentName && error;
        if (IsReplaced(folder))
            Log::Error("{} {}, and was left there, as {}", file, reason, kReplaced);
        else if (error)
            Log::Error("{} {}, and could not be set aside: {}", file, reason, error.message());
        else
            Log::Error("{} {}; it was set aside as {}", file, reason, aside);
    }

    void RemovePreviousCopy(const std::shared_ptr<const HeldFolder>& folder)
    {
        if (const std::error_code error = folder->Remove(kPreviousName))
            Log::Error("Could not delete the previous copy of the preferences, {}: {}",
                       (folder->Path() / kPreviousName).string(), error.message());
        else
            isEverythingDeleted_ = false;
    }

    /// Says once what stops the saves, and tells the player once a run; the same cause again is not repeated.
    void Fail(const std::string& folder, const std::string& cause)
    {
        if (cause == lastFailure_)
            return;
        lastFailure_ = cause;
        const std::string message = fmt::format("The game cannot be saved in {} ({}). Until it can, progress made from "
                                                "now on is lost when the game quits.",
                                                folder, cause);
        Log::Error(message);
        if (!isPlayerTold_) {
            isPlayerTold_ = true;
            Preferences::OnCannotSave.Raise(message);
        }
    }

    std::optional<Values> values_;
    /// Set while an unreadable file could not be moved away: saving would overwrite it.
    bool isBlocked_ = false;
    /// Whether the file on disk holds values, and so may become the previous copy at the next save.
    bool isCurrentFileUsable_ = false;
    /// Set from `DeleteAll` until a save has removed the previous copy, which holds what was deleted.
    bool isEverythingDeleted_ = false;
    bool isPreviousFailureLogged_ = false;
    /// What stopped the last save; empty after one that succeeded.
    std::string lastFailure_;
    bool isPlayerTold_ = false;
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
    return value ? IntegerIn(*value).value_or(defaultValue) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue)
{
    const LockedStore store;
    const Values* value = store->Find(key);
    return value ? FloatIn(*value).value_or(defaultValue) : defaultValue;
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
