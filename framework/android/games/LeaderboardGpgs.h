/*
 * Holds one score and one leaderboard, both of which reach the service through the social object
 * they are given. A leaderboard is set up with an id, a type and a time scope, then loaded, and
 * its results are read after the callback. The setup fields have no lock, while the results and
 * the loading flag are made to be read during a load.
 */
#pragma once

#include "framework/android/games/ISocialGpgs.h"
#include "framework/android/games/NativeRecords.h"

#include <mutex>

namespace framework::android {

// A score of one leaderboard, backed by a native record. Reporting sends the current value and
// leaderboard id; the rest of the record stays on the device.
class ScoreGpgs final : public IScore {
public:
    ScoreGpgs(std::string leaderboardID, NativeScore native, ISocialGpgs* socialGpgs)
        : socialGpgs_(socialGpgs), leaderboardID_(std::move(leaderboardID)), native_(std::move(native))
    {}

    const std::string& LeaderboardID() const override { return leaderboardID_; }
    void SetLeaderboardID(std::string id) override { leaderboardID_ = std::move(id); }
    std::int64_t Value() const override { return native_.score; }
    // Changes the number alone: the formatted text, the rank and the date still describe the old
    // score.
    void SetValue(std::int64_t value) override { native_.score = value; }
    // Converted from the record's milliseconds at each call.
    DateTime Date() const override { return native_.Date(); }
    const std::string& FormattedValue() const override { return native_.displayScore; }
    const std::string& UserID() const override { return native_.playerId; }
    int Rank() const override { return static_cast<int>(native_.rank); }

    void ReportScore(Callback<bool> callback) override;

private:
    Ref<ISocialGpgs> socialGpgs_;
    std::string leaderboardID_;
    NativeScore native_;
};

/// One leaderboard and what was last loaded of it. The service cannot filter by user or rank: those operations throw
/// `NotImplementedError`.
class LeaderboardGpgs final : public Trackable, public ILeaderboard {
public:
    static constexpr const char* DefaultTitle = "Default";
    // What `MaxRange` answers. Loads do not use it: they pass -1 as the row count.
    static constexpr std::uint32_t DefaultMaxRange = 25;
    static constexpr LeaderboardType DefaultLeaderboardType = LeaderboardType::CurrentPlayer;
    static constexpr TimeScope DefaultTimeScope = TimeScope::AllTime;

    // Both constructors leave the id empty, so call `SetId` before loading.
    explicit LeaderboardGpgs(ISocialGpgs* socialGpgs) : socialGpgs_(socialGpgs) {}
    LeaderboardGpgs(LeaderboardType leaderboardType, TimeScope timeScope, ISocialGpgs* socialGpgs)
        : socialGpgs_(socialGpgs), leaderboardType_(leaderboardType), timeScope_(timeScope)
    {}

    const std::string& Id() const override { return id_; }
    void SetId(std::string id) override { id_ = std::move(id); }
    // The same text for every leaderboard, not a name from the service.
    std::string Title() const override { return DefaultTitle; }
    std::uint32_t MaxRange() const override { return DefaultMaxRange; }
    TimeScope GetTimeScope() const override { return timeScope_; }
    // Takes effect at the next request; scores already loaded stay.
    void SetTimeScope(TimeScope scope) override { timeScope_ = scope; }
    LeaderboardType GetLeaderboardType() const { return leaderboardType_; }
    void SetLeaderboardType(LeaderboardType type) { leaderboardType_ = type; }

    UserScope GetUserScope() const override;
    void SetUserScope(UserScope scope) override;
    RankRange Range() const override;
    void SetRange(RankRange range) override;
    void SetUserFilter(const std::vector<std::string>& userIDs) override;

    /// A board of many players goes on to load the local player's score, and reports once, after that.
    void LoadScores(Callback<bool> callback) override;
    // Can also be called alone, to refresh the local player's score without touching the list.
    void LoadLocalUserScore(Callback<bool> callback);
    // Stays true between the two requests of a chained load, as `Finish` runs only after the last
    // one.
    bool Loading() const override { return loading_; }
    // Empty before the first successful load. A failed request leaves the earlier list in place.
    std::vector<std::shared_ptr<IScore>> Scores() const override;
    // Null until `LoadLocalUserScore` has succeeded, so callers must test it. A `CurrentPlayer`
    // load puts its score in `Scores` and does not set this.
    std::shared_ptr<IScore> LocalUserScore() const override;

private:
    using ScoreList = std::vector<std::shared_ptr<IScore>>;

    /// Ends the load as a failure unless some scores arrive.
    void Load(LeaderboardType type, std::string_view error, const Callback<bool>& callback,
              std::function<void(const ScoreList&)> onScores);
    void Finish(const Callback<bool>& callback, bool success);

    Ref<ISocialGpgs> socialGpgs_;
    std::string id_;
    LeaderboardType leaderboardType_ = DefaultLeaderboardType;
    TimeScope timeScope_ = DefaultTimeScope;

    // Atomic because it is cleared on the answering thread while others may poll `Loading`.
    std::atomic<bool> loading_ = false;
    // Guards the two fields below; mutable so that the const getters can lock it.
    mutable std::mutex resultsMutex_;
    ScoreList scores_;
    std::shared_ptr<IScore> localUserScore_;
};

} // namespace framework::android
