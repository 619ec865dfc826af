#pragma once

#include "framework/android/games/ISocialGpgs.h"

namespace framework::android {

class IGpgsSettings;

/// The games service behind the Android library. A request for a list without a callback is not sent.
class SocialGpgs final : public ISocialGpgs {
public:
    /// Its name selects the Java class.
    struct XoSocialGPGS {};

    SocialGpgs(std::shared_ptr<ILocalUser> localUser, const IGpgsSettings* settings);

    void Activate() override;
    void SignOut() override;
    bool IsRequestedAuthCode() const override { return webClientId_.has_value(); }
    std::string GetServerAuthCode() override;
    bool HasPermission(GooglePermission permission) override;
    void RequestPermission(GooglePermission permission, Callback<bool> callback) override;

    ILocalUser* LocalUser() const override { return localUser_.get(); }
    // Signing in is the local user's own business. These four never call back.
    void Authenticate(ILocalUser&, Callback<bool>) override {}
    void AuthenticateWithReason(ILocalUser&, Callback<bool, const std::string&>) override {}
    void LoadFriends(ILocalUser&, Callback<bool>) override {}
    void LoadUsers(const std::vector<std::string>&, ListCallback<IUserProfile>) override {}

    /// Unlocks at exactly 100; any other progress fails at once.
    void ReportProgress(const std::string& achievementID, double progress, Callback<bool> callback) override;
    /// An empty list is reported as none.
    void LoadAchievements(ListCallback<IAchievement> callback) override;
    void LoadAchievementDescriptions(ListCallback<IAchievementDescription> callback) override;
    std::shared_ptr<IAchievement> CreateAchievement() override;
    void ShowAchievementsUI() override;

    void ReportScore(std::int64_t score, const std::string& board, Callback<bool> callback) override;
    void LoadScores(const std::string& leaderboardID, ListCallback<IScore> callback) override;
    void LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType, TimeScope timeScope,
                    int rowCount, ListCallback<IScore> callback) override;
    void LoadScores(ILeaderboard& board, Callback<bool> callback) override { board.LoadScores(std::move(callback)); }
    bool GetLoading(const ILeaderboard& board) const override { return board.Loading(); }
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override;
    void ShowLeaderboardUI() override;

private:
    std::shared_ptr<ILocalUser> localUser_;
    std::optional<std::string> webClientId_;
};

} // namespace framework::android
