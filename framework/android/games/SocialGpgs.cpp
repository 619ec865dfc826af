/*
 * Forwards sign-out, permission, achievement and leaderboard requests to static methods of a Java
 * class and turns the replies into framework objects. A request whose answer comes later carries
 * its callback wrapped in a Java proxy. Lists arrive as JSON text, are read into native records
 * and then wrapped in objects that point back to this service. Its own state is just the local
 * user and an optional client id, which Activate passes to Java.
 */
#include "framework/android/games/SocialGpgs.h"

#include "framework/android/XoAndroidJavaCallback.h"
#include "framework/android/XoAndroidJavaSingletone.h"
#include "framework/android/games/AchievementGpgs.h"
#include "framework/android/games/LeaderboardGpgs.h"
#include "framework/android/games/XoGPGSSettings.h"

namespace framework::android {
namespace {

using Java = XoAndroidJavaSingletone<SocialGpgs::XoSocialGPGS>;

constexpr std::string_view InitMethodName = "XoSocialGPGSInit";
constexpr std::string_view UnlockAchievementMethodName = "XoSocialGPGSUnlockAchievement";
constexpr std::string_view SubmitScoreMethodName = "XoSocialGPGSSubmitScore";
constexpr std::string_view ShowAchievementsUiMethodName = "XoSocialGPGSShowAchievementsUI";
constexpr std::string_view ShowLeaderboardUiMethodName = "XoSocialGPGSShowLeaderboardUI";
constexpr std::string_view LoadScoresMethodName = "XoSocialGPGSLoadScores";
constexpr std::string_view LoadAchievementsMethodName = "XoSocialGPGSLoadAchievements";
constexpr std::string_view GetServerAuthCodeMethodName = "XoSocialGPGSGetServerAuthCode";
constexpr std::string_view HasPermissionMethodName = "XoSocialGPGSHasPermission";
constexpr std::string_view RequestPermissionMethodName = "XoSocialGPGSRequestPermission";
constexpr std::string_view SignOutMethodName = "XoSocialGPGSSignOut";

// Every callback of this class goes to Java through here, so all replies share one delivery mode.
template <class Argument>
sdk::JavaProxyPtr Proxy(Callback<Argument> callback)
{
    return XoAndroidJavaCallback::ProxyCallback(std::move(callback), XoAndroidJavaCallback::kAtOnce);
}

// One body serves both public list methods: AchievementGpgs implements both views, so only the
// pointer type in the list differs.
template <class View>
void LoadAchievementsAs(SocialGpgs& social, ListCallback<View> callback)
{
    if (!callback)
        return;
    const auto handler = [&social, callback](const std::string& json) {
        std::vector<std::shared_ptr<View>> achievements;
        // An unreadable text is treated as an empty list here, and both reach the callback as
        // nothing.
        for (const auto& native : NativeAchievement::ReadList(json).value_or(std::vector<NativeAchievement>()))
            achievements.push_back(std::make_shared<AchievementGpgs>(native, &social));
        callback(achievements.empty() ? std::nullopt : LoadedList<View>(achievements));
    };
    Java::CallStatic(LoadAchievementsMethodName, {Proxy<const std::string&>({&social, handler})});
}

// For the current player Java answers with one score instead of a list. It is wrapped in a list of
// one, so the caller handles both replies alike.
std::optional<std::vector<NativeScore>> ReadScores(const std::string& json, LeaderboardType type)
{
    if (type != LeaderboardType::CurrentPlayer)
        return NativeScore::ReadList(json);
    const std::optional<NativeScore> own = NativeScore::Read(json);
    return own ? std::optional(std::vector{*own}) : std::nullopt;
}

// Maps scope to span case by case, because the number sent to Java is that of the span, not of the
// scope. Whatever is neither Today nor Week becomes AllTime.
LeaderboardTimeSpan SpanOf(TimeScope scope)
{
    if (scope == TimeScope::Today)
        return LeaderboardTimeSpan::Daily;
    return scope == TimeScope::Week ? LeaderboardTimeSpan::Weekly : LeaderboardTimeSpan::AllTime;
}

} // namespace

SocialGpgs::SocialGpgs(std::shared_ptr<ILocalUser> localUser, const IGpgsSettings* settings)
    : localUser_(std::move(localUser))
{
    // Settings may be null. An empty id is kept as absent, which is what makes IsRequestedAuthCode
    // false.
    if (settings && !settings->WebClientId().empty())
        webClientId_ = settings->WebClientId();
}

void SocialGpgs::Activate()
{
    CustomDebug::Log("Activate social for Android");
    Social::SetActive(this);
    Java::CallStatic(InitMethodName, {webClientId_});
}

void SocialGpgs::SignOut()
{
    Java::CallStatic(SignOutMethodName);
}

std::string SocialGpgs::GetServerAuthCode()
{
    // Without a client id Java isn't asked, and the code is empty.
    return IsRequestedAuthCode() ? Java::CallStatic<std::string>(GetServerAuthCodeMethodName) : std::string();
}

bool SocialGpgs::HasPermission(GooglePermission permission)
{
    // The permission travels as its enum number, so renumbering GooglePermission would ask Java
    // about a different one.
    return Java::CallStatic<bool>(HasPermissionMethodName, {static_cast<int>(permission)});
}

void SocialGpgs::RequestPermission(GooglePermission permission, Callback<bool> callback)
{
    Java::CallStatic(RequestPermissionMethodName, {static_cast<int>(permission), Proxy(std::move(callback))});
}

void SocialGpgs::ReportProgress(const std::string& achievementID, double progress, Callback<bool> callback)
{
    // 100.0 has an exact double form, so plain equality works for a caller that passes it. With
    // 99.9 the callback gets false before this method returns, and Java is not called.
    if (progress == 100.0)
        Java::CallStatic(UnlockAchievementMethodName, {achievementID, Proxy(std::move(callback))});
    else
        callback(false);
}

void SocialGpgs::LoadAchievements(ListCallback<IAchievement> callback)
{
    LoadAchievementsAs<IAchievement>(*this, std::move(callback));
}

void SocialGpgs::LoadAchievementDescriptions(ListCallback<IAchievementDescription> callback)
{
    LoadAchievementsAs<IAchievementDescription>(*this, std::move(callback));
}

std::shared_ptr<IAchievement> SocialGpgs::CreateAchievement()
{
    return std::make_shared<AchievementGpgs>(this);
}

void SocialGpgs::ShowAchievementsUI()
{
    Java::CallStatic(ShowAchievementsUiMethodName);
}

void SocialGpgs::ReportScore(std::int64_t score, const std::string& board, Callback<bool> callback)
{
    Java::CallStatic(SubmitScoreMethodName, {score, board, Proxy(std::move(callback))});
}

void SocialGpgs::LoadScores(const std::string& leaderboardID, ListCallback<IScore> callback)
{
    // The names bind by position, so they must follow the order of the configuration's members,
    // and a member added there breaks this line.
    const auto& [leaderboardType, timeScope, rowCount] = GetLeaderboardConfiguration();
    LoadScores(leaderboardID, leaderboardType, timeScope, rowCount, std::move(callback));
}

void SocialGpgs::LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType, TimeScope timeScope,
                            int rowCount, ListCallback<IScore> callback)
{
    if (!callback)
        return;
    // The id, the type and the callback are captured by value, because the reply may come after
    // the caller's arguments are gone.
    const auto handler = [this, leaderboardID, leaderboardType, callback](const std::string& json) {
        LoadedList<IScore> scores;
        if (const auto natives = ReadScores(json, leaderboardType)) {
            // Once the text has been read, the callback gets a list even if it has no scores;
            // nothing means that reading failed. Achievements differ: there an empty list is also
            // reported as nothing.
            scores.emplace();
            for (const NativeScore& native : *natives)
                scores->push_back(std::make_shared<ScoreGpgs>(leaderboardID, native, this));
        }
        callback(scores);
    };
    // Java takes these by position: board, type, span, row count, callback. Both enums go as their
    // numbers.
    Java::CallStatic(LoadScoresMethodName,
                     {leaderboardID, static_cast<int>(leaderboardType), static_cast<int>(SpanOf(timeScope)), rowCount,
                      Proxy<const std::string&>({this, handler})});
}

std::shared_ptr<ILeaderboard> SocialGpgs::CreateLeaderboard()
{
    const LeaderboardConfiguration& configuration = GetLeaderboardConfiguration();
    // Takes only the type and scope from the shared configuration; the row count is not passed on.
    return std::make_shared<LeaderboardGpgs>(configuration.leaderboardType, configuration.timeScope, this);
}

void SocialGpgs::ShowLeaderboardUI()
{
    Java::CallStatic(ShowLeaderboardUiMethodName);
}

} // namespace framework::android
