/*
 * Reports scores, and runs a leaderboard load as one request or two in a chain. `LoadScores`
 * stores the list, then either finishes or goes on to `LoadLocalUserScore`; both send their
 * request through `Load`, and every path ends in `Finish`. Answers come on a Java thread, so the
 * results are written and read under `resultsMutex_`.
 */
#include "framework/android/games/LeaderboardGpgs.h"

#include "framework/core/Errors.h"
#include "framework/core/debug/CustomDebug.h"

namespace framework::android {

void ScoreGpgs::ReportScore(Callback<bool> callback)
{
    if (socialGpgs_) {
        socialGpgs_->ReportScore(Value(), leaderboardID_, std::move(callback));
    } else {
        CustomDebug::LogError("Can't report score!!!");
        callback(false);
    }
}

UserScope LeaderboardGpgs::GetUserScope() const
{
    throw NotImplementedError("");
}

void LeaderboardGpgs::SetUserScope(UserScope)
{
    throw NotImplementedError("");
}

RankRange LeaderboardGpgs::Range() const
{
    throw NotImplementedError("");
}

void LeaderboardGpgs::SetRange(RankRange)
{
    throw NotImplementedError("");
}

void LeaderboardGpgs::SetUserFilter(const std::vector<std::string>&)
{
    throw NotImplementedError("");
}

void LeaderboardGpgs::LoadScores(Callback<bool> callback)
{
    Load(leaderboardType_, "Error: can't load scores!", callback, [this, callback](const ScoreList& scores) {
        {
            // The inner block frees the lock before the callback runs. A callback that calls
            // `Scores` would otherwise lock the same mutex again and hang.
            std::scoped_lock lock(resultsMutex_);
            scores_ = scores;
        }
        // A `CurrentPlayer` list already is the local player's score, so it needs no second
        // request.
        if (leaderboardType_ == LeaderboardType::CurrentPlayer)
            Finish(callback, true);
        else
            LoadLocalUserScore(callback);
    });
}

void LeaderboardGpgs::LoadLocalUserScore(Callback<bool> callback)
{
    const auto keep = [this, callback](const ScoreList& scores) {
        {
            std::scoped_lock lock(resultsMutex_);
            // `front` is valid because `Load` passes on only lists that are not empty.
            localUserScore_ = scores.front();
        }
        Finish(callback, true);
    };
    // If this second request fails, the caller hears `false` although `scores_` already holds the
    // new list.
    Load(LeaderboardType::CurrentPlayer, "Error: can't load local user scores!", callback, keep);
}

LeaderboardGpgs::ScoreList LeaderboardGpgs::Scores() const
{
    std::scoped_lock lock(resultsMutex_);
    // Returns a copy, so the caller can walk it while a later load replaces the list. The score
    // objects themselves are shared.
    return scores_;
}

std::shared_ptr<IScore> LeaderboardGpgs::LocalUserScore() const
{
    std::scoped_lock lock(resultsMutex_);
    return localUserScore_;
}

void LeaderboardGpgs::Load(LeaderboardType type, std::string_view error, const Callback<bool>& callback,
                           std::function<void(const ScoreList&)> onScores)
{
    if (!socialGpgs_) {
        CustomDebug::LogError(error);
        Finish(callback, false);
        return;
    }
    const auto handler = [this, callback, onScores](const LoadedList<IScore>& loadedScores) {
        if (loadedScores && !loadedScores->empty())
            onScores(*loadedScores);
        else
            Finish(callback, false);
    };
    constexpr int kServiceChoosesRows = -1;
    // Set before the request because the answer may come inside the call, as it does from the
    // dummy service. Set afterwards, it would overwrite the `false` from `Finish` and stay true.
    loading_ = true;
    socialGpgs_->LoadScores(id_, type, timeScope_, kServiceChoosesRows, {this, handler});
}

void LeaderboardGpgs::Finish(const Callback<bool>& callback, bool success)
{
    // Cleared first, so the callback sees the load as ended and may start another.
    loading_ = false;
    callback(success);
}

} // namespace framework::android
