/*
 * Reads the JSON answers of the Java side into plain records and turns their millisecond
 * timestamps into dates. Each record has a private derived struct that adds only the field list;
 * reading goes through that struct, and the result is cut back to the plain record. Unreadable
 * text gives an empty optional and no exception, so callers must test the result.
 */
#include "framework/android/games/NativeRecords.h"

#include "framework/core/debug/CustomDebug.h"
#include "framework/core/json/StandardJson.h"

namespace framework::android {
namespace {

// The field lists stay here, so that users of the records do not compile the JSON mapping.

struct ProfileJson : NativeUserProfile {
    // Pairs each JSON key with the member it fills. A new member of the record is not read until
    // it is listed here.
    static FieldList<ProfileJson> Fields()
    {
        using R = NativeUserProfile;
        return {{"id", &R::id},
                {"name", &R::name},
                {"displayName", &R::displayName},
                {"title", &R::title},
                {"iconImageUri", &R::iconImageUri},
                {"hiResImageUri", &R::hiResImageUri}};
    }
};

// `currentSteps` and `totalSteps` are what `AchievementGpgs` works out its percentage from.
struct AchievementJson : NativeAchievement {
    static FieldList<AchievementJson> Fields()
    {
        using R = NativeAchievement;
        return {{"id", &R::id},
                {"name", &R::name},
                {"description", &R::description},
                {"xpValue", &R::xpValue},
                {"state", &R::state},
                {"type", &R::type},
                {"lastUpdatedTimestamp", &R::lastUpdatedTimestamp},
                {"currentSteps", &R::currentSteps},
                {"totalSteps", &R::totalSteps},
                {"revealedImageUri", &R::revealedImageUri},
                {"unlockedImageUri", &R::unlockedImageUri}};
    }
};

// Must add no data members: the conversion to `NativeScore` copies the base part and would drop
// them.
struct ScoreJson : NativeScore {
    static FieldList<ScoreJson> Fields()
    {
        using R = NativeScore;
        return {{"score", &R::score},
                {"timestampMillis", &R::timestampMillis},
                {"displayScore", &R::displayScore},
                {"playerId", &R::playerId},
                {"rank", &R::rank}};
    }
};

// Empty text gives an empty optional without a log entry; text that fails to parse gives the same
// result, but is logged.
template <class T>
std::optional<T> TryRead(const std::string& json)
{
    try {
        return json.empty() ? std::nullopt : StandardJson::Deserialize<T>(json);
    } catch (const std::exception& error) {
        CustomDebug::LogErrorFormat("Gpgs: can't read the answer: {}", error.what());
        return std::nullopt;
    }
}

// Parses a list of `Mapped`, then copies each element into a `Record`. A failed read gives an
// empty optional, while a valid list without elements gives an empty vector, so callers can tell
// the two apart.
template <class Record, class Mapped>
std::optional<std::vector<Record>> TryReadList(const std::string& json)
{
    const auto list = TryRead<std::vector<Mapped>>(json);
    return list ? std::optional(std::vector<Record>(list->begin(), list->end())) : std::nullopt;
}

/// A time outside the calendar counts as its nearest end.
DateTime FromUnixMilliseconds(std::int64_t milliseconds)
{
    constexpr std::int64_t kScale = TimeSpan::kTicksPerMillisecond;
    constexpr std::int64_t kEpoch = DateTime::kUnixEpochTicks;
    // Clamped while still in milliseconds, because multiplying first could overflow for a huge
    // input. The limits are the distances from the epoch to both ends of the calendar, and the
    // division rounds toward zero, so neither end is overshot. For example, 0 gives the epoch
    // itself, 1500 gives a second and a half after it, and the largest 64-bit value gives the
    // calendar's last millisecond.
    const std::int64_t ticks = Clamp(milliseconds, -kEpoch / kScale, (DateTime::kMaxTicks - kEpoch) / kScale) * kScale;
    return DateTime::UnixEpoch() + TimeSpan(ticks);
}

} // namespace

std::optional<NativeUserProfile> NativeUserProfile::Read(const std::string& json)
{
    // The optional of the derived struct converts to one of the plain record.
    return TryRead<ProfileJson>(json);
}

std::string NativeUserProfile::ToString() const
{
    return "[NativeUserProfile] id = " + id + ", name = " + name + ", displayName = " + displayName +
           ", title = " + title + ", iconImageUri = " + iconImageUri + ", hiResImageUri = " + hiResImageUri + ".";
}

std::optional<std::vector<NativeAchievement>> NativeAchievement::ReadList(const std::string& json)
{
    return TryReadList<NativeAchievement, AchievementJson>(json);
}

DateTime NativeAchievement::LastReportedDate() const
{
    // A timestamp of 0 comes out as the Unix epoch, not as an empty date.
    return FromUnixMilliseconds(lastUpdatedTimestamp);
}

std::string NativeAchievement::ToString() const
{
    return fmt::format("LNativeAchievement] id={}, name={}, description={}, xpValue={}, state={}, type={}, "
                       "lastUpdatedTimestamp={}, steps={}/{}, revealedImageUri={}, unlockedImageUri={}.",
                       id, name, description, xpValue, state, type, lastUpdatedTimestamp, currentSteps, totalSteps,
                       revealedImageUri, unlockedImageUri);
}

std::optional<NativeScore> NativeScore::Read(const std::string& json)
{
    return TryRead<ScoreJson>(json);
}

std::optional<std::vector<NativeScore>> NativeScore::ReadList(const std::string& json)
{
    return TryReadList<NativeScore, ScoreJson>(json);
}

DateTime NativeScore::Date() const
{
    // Worked out anew at each call, so it follows the timestamp if that changes.
    return FromUnixMilliseconds(timestampMillis);
}

std::string NativeScore::ToString() const
{
    // Arguments fill the placeholders by position, so a new field needs both, in the same place.
    return fmt::format("[NativeScore] score={}, timestampMillis={}, displayScore={}, playerId={}, rank={}.", score,
                       timestampMillis, displayScore, playerId, rank);
}

} // namespace framework::android
