/*
 * Keeps a key-value record in memory and exchanges it, always as a whole, with static methods of a
 * Java class as JSON text. Setters store a JSON tree under a key, getters convert the tree to the
 * type asked for, and Save sends the entire record. A load replies through a callback that
 * replaces the record. Until Initialize has succeeded and both permissions are granted, saving,
 * loading and deleting in the cloud do nothing, while the record in memory still works. One mutex
 * guards the record and is released before Java is called.
 */
#include "framework/android/games/SavedGamesGpgs.h"

#include "framework/android/XoAndroidJavaCallback.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/json/JsonLibrary.h"
#include "framework/core/json/StandardJson.h"

namespace framework::android {
namespace {

constexpr std::string_view InitMethodName = "XoSavedGamesGPGSInit";
constexpr std::string_view SetCallbacksMethodName = "XoSavedGamesGPGSSetCallbacks";
constexpr std::string_view LoadGameProgressMethodName = "XoSavedGamesGPGSLoadGameProgress";
constexpr std::string_view SaveGameProgressMethodName = "XoSavedGamesGPGSSaveGameProgress";
constexpr std::string_view DeleteGameProgressMethodName = "XoSavedGamesGPGSDeleteGameProgress";

/// Without the ".0" that a whole real number gets in JSON, so that it reads the same before and after a reload.
std::string TextOf(const JsonTree::Number& number)
{
    // "5.0" becomes "5", while "2.5" and "2.50" stay as they are.
    return number.text.ends_with(".0") ? number.text.substr(0, number.text.size() - 2) : number.text;
}

template <class T>
T FromNumber(double number)
{
    // Only int is rounded and checked. In the default rounding mode halves go to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4. The range test is written as a negation so that
    // NaN, which fails every comparison, throws as well.
    if constexpr (std::is_same_v<T, int>) {
        number = std::nearbyint(number);
        if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
            throw InvalidCastError(fmt::format("{} does not fit a 32-bit integer.", number));
    }
    // For bool, zero gives false and any other number true, so 0.5 reads as true.
    return static_cast<T>(number);
}

/// Nothing when the value is absent, a list or an object, or a text that is not a `T`.
template <class T>
std::optional<T> Convert(const JsonTree& value)
{
    // At most one of the three pointers is set; for null, a list or an object none is, and the
    // result is nothing.
    const auto* text = value.If<std::string>();
    const auto* flag = value.If<bool>();
    const auto* number = value.If<JsonTree::Number>();

    if constexpr (std::is_same_v<T, std::string>) {
        if (text || number)
            return text ? *text : TextOf(*number);
        if (flag)
            return *flag ? "True" : "False";
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (text)
            return DateTime::ParseIso(*text);
        // A flag or number can't become a date, so this throws, and the getter's default is not
        // used.
        if (flag || number)
            value.ThrowWrongKind();
    } else if (flag || number) {
        // A flag counts as 1 or 0. A text never gets here, so a stored "5" read as an int gives
        // the caller's default.
        return FromNumber<T>(flag ? *flag : FromJson<double>(value, JsonDialect::Standard));
    }
    return std::nullopt;
}

} // namespace

// May be called repeatedly: once it has succeeded, it returns at once. When the user is not signed
// in, it starts the sign-in and ends; success then runs the whole method again, the Java
// initialisation included. After a failed sign-in nothing is retried until the next call.
void SavedGamesGpgs::Initialize()
{
    if (isInitialized_)
        return;
    SavedGamesAndroidJavaClass().CallStatic(InitMethodName);

    ILocalUser& user = *socialGpgs_->LocalUser();
    if (!user.Authenticated()) {
        CustomDebug::Log("Try authenticate for initialize SavedGamesGpgs");
        const auto retry = [this](bool success) {
            if (success)
                Initialize();
        };
        user.Authenticate({this, retry});
        return;
    }

    CustomDebug::Log("SavedGamesGpgs initialized.");
    isInitialized_ = true;
    const Callback<bool> onSaved(this, &SavedGamesGpgs::OnGameProgressSaved);
    const Callback<const std::string&> onLoaded(this, &SavedGamesGpgs::OnJsonGameProgressLoaded);
    // Java gets the two proxies by position, the one for saving first and the one for loading
    // second.
    SavedGamesAndroidJavaClass().CallStatic(
        SetCallbacksMethodName, {XoAndroidJavaCallback::ProxyCallback(onSaved, XoAndroidJavaCallback::kAtOnce),
                                 XoAndroidJavaCallback::ProxyCallback(onLoaded, XoAndroidJavaCallback::kAtOnce)});
}

bool SavedGamesGpgs::IsAuthenticated() const
{
    // The flag comes first, so no permission is looked up before initialisation. Permissions are
    // asked anew on each call, so one granted later counts without another Initialize.
    return isInitialized_ && socialGpgs_->HasPermission(GooglePermission::DriveAppFolder) &&
           socialGpgs_->HasPermission(GooglePermission::GamesLite);
}

void SavedGamesGpgs::SetBool(Key key, bool value, bool shouldSaveImmediately)
{
    SetValue(key, ToJson(value, JsonDialect::Standard), shouldSaveImmediately);
}

void SavedGamesGpgs::SetFloat(Key key, float value, bool shouldSaveImmediately)
{
    SetValue(key, ToJson(value, JsonDialect::Standard), shouldSaveImmediately);
}

void SavedGamesGpgs::SetDouble(Key key, double value, bool shouldSaveImmediately)
{
    SetValue(key, ToJson(value, JsonDialect::Standard), shouldSaveImmediately);
}

void SavedGamesGpgs::SetInt(Key key, int value, bool shouldSaveImmediately)
{
    SetValue(key, ToJson(value, JsonDialect::Standard), shouldSaveImmediately);
}

void SavedGamesGpgs::SetDateTime(Key key, DateTime value, bool shouldSaveImmediately)
{
    // Kept as text, so GetString on the same key returns the ISO form.
    SetValue(key, ExactIsoText(value), shouldSaveImmediately);
}

void SavedGamesGpgs::SetString(Key key, const std::string& value, bool shouldSaveImmediately)
{
    SetValue(key, ToJson(value, JsonDialect::Standard), shouldSaveImmediately);
}

bool SavedGamesGpgs::GetBool(Key key, bool defaultValue) const
{
    // As in the other getters, the default stands in for an unknown key, a null, or a text that
    // can't be converted.
    return Convert<bool>(GetValue(key)).value_or(defaultValue);
}

float SavedGamesGpgs::GetFloat(Key key, float defaultValue) const
{
    return Convert<float>(GetValue(key)).value_or(defaultValue);
}

double SavedGamesGpgs::GetDouble(Key key, double defaultValue) const
{
    return Convert<double>(GetValue(key)).value_or(defaultValue);
}

int SavedGamesGpgs::GetInt(Key key, int defaultValue) const
{
    // A stored 3000000000 exceeds 2147483647 and throws instead of giving the default.
    return Convert<int>(GetValue(key)).value_or(defaultValue);
}

DateTime SavedGamesGpgs::GetDateTime(Key key, DateTime defaultValue) const
{
    return Convert<DateTime>(GetValue(key)).value_or(defaultValue);
}

std::string SavedGamesGpgs::GetString(Key key, const std::string& defaultValue) const
{
    return Convert<std::string>(GetValue(key)).value_or(defaultValue);
}

bool SavedGamesGpgs::HasKey(Key key) const
{
    std::scoped_lock lock(progressMutex_);
    // Looks only for the key: one that holds null is present, although the getters give their
    // default for it.
    return gameProgress_.contains(key);
}

void SavedGamesGpgs::DeleteKey(Key key)
{
    std::unique_lock lock(progressMutex_);
    const bool wasThere = gameProgress_.erase(key) > 0;
    // Save locks the same mutex, which is not recursive, so holding it here would deadlock.
    lock.unlock();
    if (wasThere)
        Save();
}

void SavedGamesGpgs::DeleteAll()
{
    // The swap hands back the old record, so emptying and checking happen under one lock. An
    // already empty record causes no save.
    if (!ExchangeProgress({}).empty())
        Save();
}

void SavedGamesGpgs::Save()
{
    // The change isn't lost: it stays in memory and goes out with the next save that passes this
    // check, unless a load replaces it first.
    if (!IsAuthenticated())
        return;
    std::unique_lock lock(progressMutex_);
    const std::string json = StandardJson::Serialize(gameProgress_);
    // The text is a snapshot. Java is called without the lock, because the loading callback needs
    // the same mutex to replace the record.
    lock.unlock();
    CustomDebug::Log("Save GameProgress " + json);
    SavedGamesAndroidJavaClass().CallStatic(SaveGameProgressMethodName, {json});
}

void SavedGamesGpgs::LoadGameProgress()
{
    if (!IsAuthenticated())
        return;
    CustomDebug::Log("Load GameProgress");
    SavedGamesAndroidJavaClass().CallStatic(LoadGameProgressMethodName);
}

// Leaves the record in memory alone, so a later Save sends it again. DeleteAll does the reverse:
// it empties the memory and saves the empty record.
void SavedGamesGpgs::DeleteGameProgress()
{
    if (!IsAuthenticated())
        return;
    CustomDebug::Log("Delete GameProgress");
    SavedGamesAndroidJavaClass().CallStatic(DeleteGameProgressMethodName);
}

SavedGamesGpgs::IAndroidJavaClass& SavedGamesGpgs::SavedGamesAndroidJavaClass()
{
    // The lock covers only the creation on first use. The object is never replaced afterwards, so
    // the reference stays valid once the lock is gone.
    std::scoped_lock lock(javaClassMutex_);
    if (!androidJavaClass_)
        androidJavaClass_ = std::make_unique<ActualAndroidJavaClass>("com.xolibset.XoSocialGPGS.XoSavedGamesGPGS");
    return *androidJavaClass_;
}

void SavedGamesGpgs::SetValue(Key key, JsonTree value, bool shouldSaveImmediately)
{
    std::unique_lock lock(progressMutex_);
    gameProgress_.insert_or_assign(key, std::move(value));
    lock.unlock();
    if (shouldSaveImmediately)
        Save();
}

JsonTree SavedGamesGpgs::GetValue(Key key) const
{
    std::scoped_lock lock(progressMutex_);
    const JsonTree* value = gameProgress_.TryGet(key);
    // Returns a copy made under the lock, so the caller can convert it while other threads change
    // the record.
    return value ? *value : JsonTree();
}

SavedGamesGpgs::Progress SavedGamesGpgs::ExchangeProgress(Progress progress)
{
    std::scoped_lock lock(progressMutex_);
    return std::exchange(gameProgress_, std::move(progress));
}

void SavedGamesGpgs::OnGameProgressSaved(bool success)
{
    CustomDebug::LogFormat("Gpgs: game progress saved {}", success ? "True" : "False");
    // After a failed save the stored record is fetched again, and on arrival it replaces what is
    // in memory, including the changes that were not saved.
    if (!success) {
        isLoaded_ = false;
        LoadGameProgress();
    }
    OnProgressSaved.Raise(success);
}

void SavedGamesGpgs::OnJsonGameProgressLoaded(const std::string& json)
{
    CustomDebug::Log("Gpgs: json game progress loaded " + json);
    isLoaded_ = false;

    std::optional<Progress> stored;
    try {
        // An empty text means that nothing is stored: the record in memory is emptied and
        // listeners hear false. A text that can't be parsed throws before the exchange, so
        // listeners hear false but the memory is kept.
        stored = json.empty() ? std::nullopt : StandardJson::Deserialize<Progress>(json);
        ExchangeProgress(stored.value_or(Progress()));
    } catch (const std::exception& error) {
        // The record in memory stays: emptied, it would wipe the cloud at the next save.
        CustomDebug::LogErrorFormat("Gpgs: can't read game progress: {}", error.what());
    }
    OnProgressLoad.Raise(stored.has_value());
    // Set after the listeners have returned, so IsLoaded is still false while they run.
    isLoaded_ = stored.has_value();
}

} // namespace framework::android
