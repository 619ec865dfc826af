/*
 * Keeps the player's games data in one JSON record, loaded afresh for a request and saved again
 * after a change. Reads go through `WithRecord`, which locks, loads and refuses a signed-out
 * player. Most writes go through `Change`, which also wants the network and saves at the end.
 * Rankings are worked out when asked for and are not stored.
 */
#include "platform/sdk/games/GamesAccount.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/sdk/SdkRecords.h"

#include <nlohmann/json.hpp>

namespace platform::sdk {
namespace {

constexpr std::string_view kRecordName = "games";
constexpr const char* kPlayerId = "local-player";
constexpr int kPageSize = 25;
constexpr std::size_t kMaxScoresOnBoard = 200;
constexpr int kUnlocked = 0;

// Covers the whole load, change and save, so that two threads cannot overwrite each other's
// changes. It is not recursive: a function given to `WithRecord` or `Change` must not call a
// `GamesAccount` method that locks it again.
std::mutex recordMutex;

std::int64_t MillisecondsSinceEpoch(DateTime utc)
{
    return (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

/// Gives `use` the record of a signed-in player. A record edited into a wrong shape fails only the request.
template <class Result, class Use>
Result WithRecord(Use use)
{
    std::scoped_lock lock(recordMutex);
    try {
        JsonValue record = SdkRecords::Load(kRecordName);
        // A refused request gets the default of its type: false, empty text or a null JSON value.
        // A record without the `signedIn` field counts as signed out.
        return record.value("signedIn", false) ? use(record) : Result();
    } catch (const JsonValue::exception& error) {
        Log::Warning("The games service's record cannot be used: {}", error.what());
        return Result();
    }
}

bool Change(const std::function<void(JsonValue&)>& change)
{
    // The save comes after the change, so a change that throws on a badly shaped record leaves the
    // stored one as it was. A failed save also makes the result false.
    return Application::IsOnline() && WithRecord<bool>([&](JsonValue& record) {
               change(record);
               return SdkRecords::Save(kRecordName, record);
           });
}

std::int64_t StartOf(GamesAccount::Span span)
{
    if (span == GamesAccount::Span::AllTime)
        return 0;
    // Spans begin at midnight UTC and include today. On 10 March, `Daily` starts on 10 March and
    // `Weekly` on 4 March, which makes seven calendar days.
    return MillisecondsSinceEpoch(Time::UtcNow().Date().AddDays(span == GamesAccount::Span::Weekly ? -6 : 0));
}

bool IsOwn(const JsonValue& score)
{
    // `at` throws when the field is missing, which `WithRecord` turns into a refused request.
    return score.at("playerId") == kPlayerId;
}

std::vector<JsonValue> Ranking(const JsonValue& submitted, std::int64_t since)
{
    std::vector<JsonValue> scores(submitted.begin(), submitted.end());
    // Highest first, so the first score of a player that passes the loop below is that player's
    // best. Being stable, the sort leaves equal scores in their stored order.
    std::ranges::stable_sort(scores,
                             [](const JsonValue& a, const JsonValue& b) { return a.at("score") > b.at("score"); });

    std::vector<JsonValue> ranking;
    std::set<std::string> players;
    for (JsonValue& score : scores) {
        // The time is tested first, so a score outside the span does not use up its player's
        // place. With 90 from last month and 70 from today, `Daily` ranks the 70 and `AllTime` the
        // 90.
        if (score.at("timestampMillis") < since || !players.insert(score.at("playerId").get<std::string>()).second)
            continue;
        score["displayScore"] = score.at("score").dump();
        // Ties do not share a rank: scores of 90, 90 and 70 get 1, 2 and 3.
        score["rank"] = ranking.size() + 1;
        ranking.push_back(std::move(score));
    }
    return ranking;
}

} // namespace

bool GamesAccount::SignIn()
{
    if (!Application::IsOnline())
        return false;
    std::scoped_lock lock(recordMutex);
    // Loaded directly, because `WithRecord` would refuse the signed-out record that this is about
    // to change.
    JsonValue record = SdkRecords::Load(kRecordName);
    record["signedIn"] = true;
    // `emplace` leaves an existing list alone, so signing in twice keeps permissions granted in
    // between. Signing out erases the list, and the next sign-in starts from these two.
    record.emplace("permissions", JsonValue::array({Permission::AppFolder, Permission::Games}));
    return SdkRecords::Save(kRecordName, record);
}

void GamesAccount::SignOut()
{
    // Uses `WithRecord` and not `Change`, so signing out works offline too.
    WithRecord<bool>([](JsonValue& record) {
        record["signedIn"] = false;
        record.erase("permissions");
        return SdkRecords::Save(kRecordName, record);
    });
}

bool GamesAccount::IsSignedIn()
{
    return WithRecord<bool>([](JsonValue&) { return true; });
}

JsonValue GamesAccount::Player()
{
    if (!IsSignedIn())
        return nullptr;
    return {{"id", kPlayerId},      {"name", "Player"},   {"displayName", "Player"},
            {"title", "Tunneller"}, {"iconImageUri", ""}, {"hiResImageUri", ""}};
}

bool GamesAccount::HasPermission(Permission permission)
{
    return WithRecord<bool>([permission](JsonValue& record) {
        // A missing list appears here as null, which iterates as empty and gives false. It is
        // added to the loaded copy, which is not saved.
        const JsonValue& granted = record["permissions"];
        return std::find(granted.begin(), granted.end(), JsonValue(permission)) != granted.end();
    });
}

bool GamesAccount::Grant(Permission permission)
{
    // Asking first gives true offline for a permission already held, and keeps duplicates out of
    // the list.
    return HasPermission(permission) || Change([=](JsonValue& record) { record["permissions"].push_back(permission); });
}

bool GamesAccount::Unlock(const std::string& achievementId)
{
    return Change([&](JsonValue& record) {
        JsonValue& achievement = record["achievements"][achievementId];
        // A new achievement has a null state, which differs from 0, so it goes on to be unlocked.
        // One already unlocked keeps its first timestamp, and the call still answers true if the
        // save succeeds.
        if (achievement["state"] == kUnlocked)
            return;
        achievement["state"] = kUnlocked;
        achievement["lastUpdatedTimestamp"] = MillisecondsSinceEpoch(Time::UtcNow());
        // Unlocking completes the steps: with a `totalSteps` of 20, `currentSteps` becomes 20.
        achievement["currentSteps"] = achievement.value("totalSteps", 0);
    });
}

JsonValue GamesAccount::Achievements()
{
    return WithRecord<JsonValue>([](JsonValue& record) {
        JsonValue list = JsonValue::array();
        for (const auto& [id, stored] : record["achievements"].items()) {
            JsonValue achievement = {{"id", id},
                                     {"name", id},
                                     {"description", ""},
                                     {"xpValue", 0},
                                     {"state", 1},
                                     {"type", 0},
                                     {"currentSteps", 0},
                                     {"lastUpdatedTimestamp", 0},
                                     {"totalSteps", 0},
                                     {"revealedImageUri", ""},
                                     {"unlockedImageUri", ""}};
            // Stored fields win over the defaults above, so an entry written by hand needs just
            // the fields that differ.
            achievement.update(stored);
            list.push_back(std::move(achievement));
        }
        return list;
    });
}

bool GamesAccount::SubmitScore(const std::string& board, std::int64_t score)
{
    return Change([&](JsonValue& record) {
        JsonValue& stored = record["scores"][board];
        // With own scores of 50 and 90 stored, a new 70 removes the 50. The 90 stays, since it is
        // still the best of a longer span.
        std::vector<JsonValue> scores(stored.begin(), stored.end());
        // An older and lower score is the best of no span any more.
        std::erase_if(scores, [score](const JsonValue& old) { return IsOwn(old) && old.at("score") < score; });
        // Makes room before the append, so a board of 200 scores stays at 200.
        if (scores.size() >= kMaxScoresOnBoard)
            scores.pop_back();
        scores.push_back(
            {{"playerId", kPlayerId}, {"score", score}, {"timestampMillis", MillisecondsSinceEpoch(Time::UtcNow())}});
        stored = std::move(scores);
    });
}

JsonValue GamesAccount::Scores(const std::string& board, Board kind, Span span, int rowCount)
{
    return WithRecord<JsonValue>([&](JsonValue& record) {
        // An unknown board ranks as empty, which gives null for `CurrentPlayer` and an empty list
        // otherwise.
        const std::vector<JsonValue> ranking = Ranking(record["scores"][board], StartOf(span));
        const auto own = std::ranges::find_if(ranking, IsOwn);
        if (kind == Board::CurrentPlayer)
            return own == ranking.end() ? JsonValue() : *own;

        // A row count of zero or less means 25. The cap at the ranking's length keeps the upper
        // bound of the clamp below from going negative.
        const std::ptrdiff_t rows = std::min<std::ptrdiff_t>(rowCount > 0 ? rowCount : kPageSize, std::ssize(ranking));
        const std::ptrdiff_t centre = kind == Board::Centered && own != ranking.end() ? own - ranking.begin() : 0;
        // The window is shifted at the ends, not shortened. With 100 players and 25 rows, an own
        // index of 40 starts it at 28, 5 at 0, and 95 at 75 in place of 83. A player not on the
        // board gets the top.
        const auto first =
            ranking.begin() + std::clamp<std::ptrdiff_t>(centre - rows / 2, 0, std::ssize(ranking) - rows);
        return JsonValue(std::vector(first, first + rows));
    });
}

JsonValue GamesAccount::BoardIds()
{
    return WithRecord<JsonValue>([](JsonValue& record) {
        JsonValue ids = JsonValue::array();
        // Without any scores this gives an empty list, which stays distinct from the null of a
        // signed-out player.
        for (const auto& board : record["scores"].items())
            ids.push_back(board.key());
        return ids;
    });
}

bool GamesAccount::SetSavedGame(const std::string& text)
{
    return Change([&](JsonValue& record) { record["savedGame"] = text; });
}

std::string GamesAccount::SavedGame()
{
    return WithRecord<std::string>([](JsonValue& record) { return record.value("savedGame", std::string()); });
}

} // namespace platform::sdk
