/*
 * Runs the games service wrappers against an account whose content comes from JSON records:
 * sign-in, achievements, leaderboards, permissions and cloud saves. A test usually prepares the
 * account, makes a request with Note as its callback, and runs frames so that the answer can
 * arrive. The answers gather in one list, which is compared as a whole, so a missing, doubled or
 * misplaced callback fails the test. The later tests cover unreadable data, failed saves and a
 * store without this service.
 */
#include "framework/android/games/GpgsManager.h"
#include "framework/android/games/LeaderboardGpgs.h"
#include "framework/android/games/SocialGpgs.h"
#include "framework/android/games/XoGPGSSettings.h"
#include "framework/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/SdkRecords.h"
#include "platform/sdk/games/GamesAccount.h"
#include "platform/sdk/java/StandInClasses.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace framework::android {
namespace {

using tests::RunFrames;
using Flags = std::vector<bool>;

class GamesService : public testing::Test, public Trackable {
protected:
    /// Notes each answer in `answers`.
    Callback<bool> Note()
    {
        return {this, [this](bool success) { answers.push_back(success); }};
    }

    // The record is saved before signing in, so the account has its data from the start.
    static void SignInWith(const char* record)
    {
        sdk::SdkRecords::Save("games", JsonValue::parse(record));
        sdk::GamesAccount::SignIn();
    }

    // Initialize by itself neither loads the progress nor adds to the answers; a test that wants
    // the stored record calls Reload afterwards. Only load results are noted here, and save
    // results need their own subscription.
    ISavedGamesGpgs& OpenSaves()
    {
        ISavedGamesGpgs& saves = GpgsManager::SavedGamesGpgs();
        saves.OnProgressLoad.Subscribe(Note());
        saves.Initialize();
        RunFrames(2);
        return saves;
    }

    void Reload(ISavedGamesGpgs& saves)
    {
        saves.LoadGameProgress();
        RunFrames(2);
    }

    // Loads, saves and requests share this list in the order in which they answer.
    Flags answers;
};

TEST_F(GamesService, SigningInNeedsTheNetworkAndGivesTheProfile)
{
    ILocalUser& user = GpgsManager::LocalUserGpgs();
    // The offline attempt comes first: it must be answered with false and leave the name empty,
    // and it must not stop the online attempt from succeeding.
    for (const bool isOnline : {false, true}) {
        Application::SetOnline(isOnline);
        user.Authenticate(Note());
        RunFrames();
        EXPECT_EQ(user.UserName().empty(), !isOnline);
    }
    EXPECT_EQ(answers, (Flags{false, true}));
    GpgsManager::SocialGpgs().SignOut();
    EXPECT_FALSE(user.Authenticated());
}

TEST_F(GamesService, AchievementsUnlockOnlyAtAHundred)
{
    SignInWith(R"({"achievements": {"digger": {"type": 1, "currentSteps": 3, "totalSteps": 4}}})");
    ISocialGpgs& social = GpgsManager::SocialGpgs();
    // 99.99 is answered with false and leaves no trace: the list loaded below holds only "digger"
    // and "free".
    social.ReportProgress("almost", 99.99, Note());
    social.ReportProgress("free", 100, Note());
    LoadedList<IAchievement> list;
    social.LoadAchievements({this, [&](const auto& loaded) { list = loaded; }});
    RunFrames();

    EXPECT_EQ(answers, (Flags{false, true}));
    ASSERT_EQ(list.value().size(), 2u);
    // 3 of 4 steps is 75 percent.
    EXPECT_EQ(list->at(0)->PercentCompleted(), 75);
    EXPECT_THROW(list->at(0)->ReportProgress(nullptr), NotImplementedError);
    EXPECT_TRUE(list->at(1)->Completed());
    EXPECT_EQ(list->at(1)->LastReportedDate().Date(), Time::UtcNow().Date());
}

TEST_F(GamesService, ATopBoardLoadsEveryoneAndThenThePlayer)
{
    SignInWith(R"({"scores": {"depth": [{"playerId": "rival", "score": 9000000000, "timestampMillis": 0}]}})");
    ISocialGpgs& social = GpgsManager::SocialGpgs();
    social.ReportScore(5'000'000'000, "depth", nullptr);
    // The lower score must not replace the player's best, which stays at 5,000,000,000. Both that
    // and the rival's 9,000,000,000 are beyond 32 bits.
    social.ReportScore(7, "depth", nullptr);

    LeaderboardGpgs board(LeaderboardType::Top, TimeScope::AllTime, &social);
    board.SetId("depth");
    board.LoadScores(Note());
    EXPECT_TRUE(board.Loading());
    // Loading takes two requests, the board and then the player's own score, so the callback and
    // the end of Loading come only after both.
    RunFrames(3);
    ASSERT_EQ(answers, Flags{true});
    EXPECT_FALSE(board.Loading());
    ASSERT_EQ(board.Scores().size(), 2u);
    EXPECT_EQ(board.Scores()[0]->UserID(), "rival");
    EXPECT_EQ(board.LocalUserScore()->Value(), 5'000'000'000);
    EXPECT_EQ(board.LocalUserScore()->Rank(), 2);

    // The rival's timestamp of 0 lies in 1970, outside today's scores, so the player moves from
    // place 2 to place 1.
    board.SetTimeScope(TimeScope::Today);
    board.LoadScores(nullptr);
    RunFrames(3);
    EXPECT_EQ(board.LocalUserScore()->Rank(), 1);
}

TEST_F(GamesService, ItsOwnScreensListWhatThePlayerMaySee)
{
    using Texts = std::vector<std::string>;
    // The texts are copied before the screen closes, and the frames after the click let it go away
    // so that the next screen is read alone.
    const auto readAndClose = [] {
        tests::RunSeconds(0.5f);
        const Texts texts = Interface::VisibleTexts();
        SceneObject::Find("closeButton")->Get<Button>()->OnClick.Raise();
        RunFrames(2);
        return texts;
    };
    ISocialGpgs& social = GpgsManager::SocialGpgs();
    social.ShowLeaderboardUI();
    EXPECT_EQ(readAndClose(), (Texts{"Leaderboards", "Sign in to see this.", "Close"}));

    SignInWith(R"({"achievements": {"a": {"name": "Digger"}, "b": {"name": "Secret", "state": 2}}})");
    social.ReportProgress("Free", 100, nullptr);
    social.ReportScore(7, "depth", nullptr);
    social.ShowAchievementsUI();
    // "Secret" is left out of the list. "Free" was reported by id and has no name in the record,
    // so its id is shown.
    EXPECT_EQ(readAndClose(), (Texts{"Achievements", "Digger (locked)\nFree", "Close"}));
    social.ShowLeaderboardUI();
    EXPECT_EQ(readAndClose(), (Texts{"Leaderboards", "depth: 7 (place 1)", "Close"}));
}

TEST_F(GamesService, AnAuthCodeNeedsAWebClientAndAPermissionARequest)
{
    SignInWith("{}");
    EXPECT_EQ(GpgsManager::SocialGpgs().GetServerAuthCode(), "");

    // The settings are declared before the service that receives their address, and so are
    // destroyed after it.
    const XoGPGSSettings settings({.webClientId = "client"});
    SocialGpgs social(nullptr, &settings);
    social.Activate();
    EXPECT_EQ(Social::Active(), &social);
    EXPECT_NE(social.GetServerAuthCode(), "");

    EXPECT_FALSE(social.HasPermission(GooglePermission::Profile));
    // The permission is granted by the request's answer, so a frame has to run before it can be
    // seen.
    social.RequestPermission(GooglePermission::Profile, Note());
    RunFrames();
    EXPECT_EQ(answers, Flags{true});
    EXPECT_TRUE(social.HasPermission(GooglePermission::Profile));
}

TEST_F(GamesService, UnreadableAnswersStillCallBack)
{
    // Raw handlers receive the whole argument list, in which the callback proxy comes last. The
    // handler returns at once and sends truncated JSON later, as a real answer would also come
    // after the call.
    const auto garble = [](const sdk::JavaArguments& arguments) {
        sdk::ReportLater(arguments.back().As<sdk::JavaProxyPtr>(), {"{broken"});
        return sdk::JavaValue();
    };
    sdk::JavaVm::Define(
        "com.xolibset.XoSocialGPGS.XoSocialGPGS",
        sdk::SocialClass().Raw("XoSocialGPGSLoadScores", garble).Raw("XoSocialGPGSLoadAchievements", garble));
    // The player data is valid JSON but an array and not an object: signing in still succeeds, and
    // only the profile stays empty.
    sdk::JavaVm::Define("com.xolibset.XoSocialGPGS.XoLocalUserGPGS",
                        sdk::LocalUserClass().Method("XoLocalUserGPGSGetCurrentPlayerJSON", [] { return "[1]"; }));

    GpgsManager::LocalUserGpgs().Authenticate(Note());
    const auto board = GpgsManager::SocialGpgs().CreateLeaderboard();
    board->LoadScores(Note());
    GpgsManager::SocialGpgs().LoadAchievements({this, [&](const auto& list) { answers.push_back(list.has_value()); }});
    RunFrames(2);

    // In order: signed in, scores failed, achievements failed. A failed achievement load hands
    // over an empty optional, not an empty list.
    EXPECT_EQ(answers, (Flags{true, false, false}));
    EXPECT_EQ(GpgsManager::LocalUserGpgs().Id(), "");
    EXPECT_FALSE(board->Loading());
}

TEST_F(GamesService, ACloudSaveSurvivesARestart)
{
    const DateTime date = DateTime(2026, 2, 3, 4, 5, 6, DateTimeKind::Utc) + TimeSpan(7);
    // ASSERT_EXIT runs this in a child process, so nothing kept in memory reaches the checks
    // below. _exit skips destructors and no further frame runs, so the save must have been stored
    // by the time the last SetInt returns.
    const auto playEarlierRun = [&] {
        ISavedGamesGpgs& saves = OpenSaves();
        saves.SetFloat("speed", 2.5f);
        saves.SetDouble("depth", 12);
        saves.SetDateTime("when", date);
        // Text that looks like a date must come back character for character, with its offset, and
        // not be read as a date and rewritten.
        saves.SetString("note", "2026-03-01T14:00:00+01:00");
        // The final true saves the progress, including the keys that were set before without it.
        saves.SetInt("coins", 5, true);
        _exit(0);
    };
    ASSERT_EXIT(playEarlierRun(), testing::ExitedWithCode(0), "");

    ISavedGamesGpgs& saves = OpenSaves();
    // The new process knows no key until the stored record has been loaded.
    EXPECT_FALSE(saves.HasKey("coins"));
    Reload(saves);
    EXPECT_TRUE(saves.IsLoaded());
    EXPECT_EQ(saves.GetInt("coins"), 5);
    EXPECT_EQ(saves.GetString("coins"), "5");
    EXPECT_EQ(saves.GetString("depth"), "12");
    EXPECT_EQ(saves.GetFloat("speed"), 2.5f);
    // Stored numbers convert on reading: 2.5 becomes 2 as an integer, and the double 12 above
    // reads as "12" without a decimal part. A number asked for as a date throws instead.
    EXPECT_EQ(saves.GetInt("speed"), 2);
    EXPECT_EQ(saves.GetDateTime("when"), date);
    EXPECT_EQ(saves.GetString("note"), "2026-03-01T14:00:00+01:00");
    EXPECT_TRUE(saves.GetBool("note", true));
    EXPECT_THROW(saves.GetDateTime("coins"), InvalidCastError);
}

TEST_F(GamesService, AnUnreadableSaveKeepsTheRecordAndAnAbsentOneClearsIt)
{
    ISavedGamesGpgs& saves = OpenSaves();
    saves.SetInt("coins", 5);
    // The JSON stops after the colon. The load reports false and the values in memory stay.
    sdk::GamesAccount::SetSavedGame("{\"coins\":");
    Reload(saves);
    EXPECT_EQ(saves.GetInt("coins"), 5);

    // With no saved game the load reports false as well, but the record is cleared; the flag alone
    // does not tell the two cases apart.
    saves.DeleteGameProgress();
    Reload(saves);
    EXPECT_FALSE(saves.HasKey("coins"));
    EXPECT_EQ(answers, (Flags{false, false}));
}

TEST_F(GamesService, AFailedSaveGoesBackToTheStoredRecord)
{
    ISavedGamesGpgs& saves = OpenSaves();
    saves.OnProgressSaved.Subscribe(Note());
    saves.SetInt("coins", 5, true);
    Application::SetOnline(false);
    // Offline, this save fails and the stored record is loaded again, which drops the 6. The
    // answers are: first save true, second save false, reload true.
    saves.SetInt("coins", 6, true);
    RunFrames(3);
    EXPECT_EQ(answers, (Flags{true, false, true}));
    EXPECT_EQ(saves.GetInt("coins"), 5);
}

TEST_F(GamesService, AnotherStoreGetsDummies)
{
    const GpgsManager manager(AndroidTarget::Amazon);
    manager.localUserGpgs->Authenticate(Note());
    // No frame has run, so the dummy answers inside the call.
    EXPECT_EQ(answers, Flags{false});
    // The dummy ignores the default of 7 and returns 0.
    EXPECT_EQ(manager.savedGamesGpgs->GetInt("coins", 7), 0);
}

} // namespace
} // namespace framework::android
