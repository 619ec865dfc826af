#pragma once

#include "framework/Vocabulary.h"
#include "platform/sdk/games/Social.h"

namespace framework::android {

NAMED_ENUM(LeaderboardType, CurrentPlayer = 0, Centered = 1, Top = 2);
NAMED_ENUM(LeaderboardTimeSpan, Daily = 0, Weekly = 1, AllTime = 2);
NAMED_ENUM(GooglePermission, Profile = 0, DriveAppFolder = 1, GamesLite = 2);

/// How scores are loaded when a call does not say.
struct LeaderboardConfiguration {
    // The empty braces give the zero value, `CurrentPlayer`.
    LeaderboardType leaderboardType{};
    TimeScope timeScope{};
    // Zero until a configuration is set.
    int rowCount = 0;
};

/// Achievements, leaderboards and permissions. Answers come on the Java thread that reports them.
class ISocialGpgs : public Trackable, public ISocialPlatform {
public:
    const LeaderboardConfiguration& GetLeaderboardConfiguration() const { return leaderboardConfiguration_; }
    // Replaces all three values together. Nothing locks them, so do not set them while another
    // thread reads them.
    void SetLeaderboardConfiguration(LeaderboardConfiguration configuration)
    {
        leaderboardConfiguration_ = configuration;
    }

    /// Makes this the engine's active games service.
    virtual void Activate() = 0;
    virtual void SignOut() = 0;

    virtual bool IsRequestedAuthCode() const = 0;
    /// Empty unless a code is requested.
    virtual std::string GetServerAuthCode() = 0;
    virtual bool HasPermission(GooglePermission permission) = 0;
    virtual void RequestPermission(GooglePermission permission, Callback<bool> callback) = 0;

    using ISocialPlatform::LoadScores;
    // This overload would hide the inherited ones of the same name; the using-declaration above
    // keeps them callable through this class.
    virtual void LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType, TimeScope timeScope,
                            int rowCount, ListCallback<IScore> callback) = 0;

private:
    LeaderboardConfiguration leaderboardConfiguration_;
};

/// For a store without the games service: every request fails at once.
class SocialGpgsDummy final : public ISocialGpgs {
public:
    using Text = const std::string&;

    // Leaves the engine's active service as it was.
    void Activate() override {}
    void SignOut() override {}
    bool IsRequestedAuthCode() const override { return false; }
    std::string GetServerAuthCode() override { return {}; }
    bool HasPermission(GooglePermission) override { return false; }
    // Answers on the caller's thread, before returning.
    void RequestPermission(GooglePermission, Callback<bool> callback) override { callback(false); }

    // There is no player object here, so callers must test the pointer before they use it.
    ILocalUser* LocalUser() const override { return nullptr; }
    void Authenticate(ILocalUser&, Callback<bool> callback) override { callback(false); }
    // The reason is an empty text, so only the flag tells of the failure.
    void AuthenticateWithReason(ILocalUser&, Callback<bool, Text> callback) override { callback(false, ""); }
    void LoadFriends(ILocalUser&, Callback<bool> callback) override { callback(false); }
    // The braces make an empty optional, meaning that nothing was loaded; that differs from a
    // loaded list with no entries. The other list requests here answer in the same way.
    void LoadUsers(const std::vector<std::string>&, ListCallback<IUserProfile> callback) override { callback({}); }

    void ReportProgress(Text, double, Callback<bool> callback) override { callback(false); }
    void LoadAchievements(ListCallback<IAchievement> callback) override { callback({}); }
    void LoadAchievementDescriptions(ListCallback<IAchievementDescription> callback) override { callback({}); }
    // Null, not an inert object: test the result before setting an id or reporting.
    // `CreateLeaderboard` does the same.
    std::shared_ptr<IAchievement> CreateAchievement() override { return nullptr; }
    void ShowAchievementsUI() override {}

    void ReportScore(std::int64_t, Text, Callback<bool> callback) override { callback(false); }
    void LoadScores(Text, ListCallback<IScore> callback) override { callback({}); }
    void LoadScores(Text, LeaderboardType, TimeScope, int, ListCallback<IScore> callback) override { callback({}); }
    void LoadScores(ILeaderboard&, Callback<bool> callback) override { callback(false); }
    bool GetLoading(const ILeaderboard&) const override { return false; }
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override { return nullptr; }
    void ShowLeaderboardUI() override {}
};

} // namespace framework::android
