/*
 * Takes the game through launch, pause, quit, kill and restart and checks what it announces, saves
 * and books as reminders. Tests on Lifecycle run a session inside the test and record application
 * events as words, which TakeEvents joins and clears. The Restart tests use separate processes, so
 * one game can end and another begin from the same saved file. Both kinds read that file through
 * SavedGame, which shows what reached the disk and not what the game holds in memory.
 */
#include "framework/core/events/PrivacyEvents.h"
#include "framework/core/services/IPrivacyManager.h"
#include "framework/core/services/Services.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/reminders/NotificationsContainer.h"
#include "game/shell/state/StatisticsManager.h"
#include "game/ui/LoaderScreen.h"
#include "platform/device/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "tests/support/PlaytestProcess.h"
#include "tests/support/StartedGame.h"

#include <nlohmann/json.hpp>

using namespace game;
using tests::PlaytestProcess;

namespace {

JsonValue SavedGame()
{
    // With no file yet this gives an empty object, so a missing key fails a comparison rather than
    // stopping the test with a parse error.
    return JsonValue::parse(Files::Read(Files::DataFolder() / "preferences.json").value_or("{}"));
}

void WriteSavedGame(const JsonValue& saved)
{
    Files::WriteAtomically(Files::DataFolder() / "preferences.json", saved.dump());
}

void StartUp(PlaytestProcess& game)
{
    // Consent is settled first, because otherwise the loader waits for the player's answer and the
    // start screen does not come.
    game.Do("set consent none");
    game.Do("until screen Start");
}

class Lifecycle : public tests::StartedGame {
protected:
    Lifecycle()
    {
        // Subscribing in the constructor comes before a test lets the game run, so even loaded is
        // caught. The events pass different arguments, which the inner function accepts and drops.
        const auto record = [this](auto& event, const char* name) {
            event.Subscribe(this, [this, name](auto...) { events.push_back(name); });
        };
        record(ApplicationManager::OnApplicationLoaded, "loaded");
        record(ApplicationManager::OnInitQueueCompleted, "queue");
        record(ApplicationManager::OnApplicationVersionChanged, "version");
        record(ApplicationManager::OnApplicationStarted, "started");
        record(ApplicationManager::OnApplicationPaused, "paused");
        record(ApplicationManager::OnApplicationUnload, "unload");
        record(ApplicationManager::OnEscapeButtonClicked, "back");
    }

    // Empties the record as it reads it, so a check covers just what happened since the one
    // before.
    std::string TakeEvents() { return fmt::format("{}", fmt::join(std::exchange(events, {}), " ")); }

    std::vector<std::string> events;
};

TEST_F(Lifecycle, AFirstRunGoesFromTheLoaderThroughConsentToTheStartScreen)
{
    session.RunSeconds(5);
    EXPECT_EQ(TakeEvents(), "loaded");
    EXPECT_TRUE(SceneObject::FindFirst<ui::LoaderScreen>());
    EXPECT_EQ(FindGameStats(), nullptr);

    session.Do("tap acceptButton");
    session.Do("until screen Start");
    session.RunSeconds(1);
    EXPECT_EQ(TakeEvents(), "queue started");
    // Inactive objects are searched as well, so a loader that was merely hidden would fail here.
    EXPECT_FALSE(SceneObject::FindFirst<ui::LoaderScreen>(Search::IncludeInactive));

    session.Quit();
    EXPECT_EQ(TakeEvents(), "paused unload");
    EXPECT_EQ(SavedGame()["is_first_launch"], 0);
    EXPECT_EQ(session.Errors(), std::vector<std::string>());
}

TEST_F(Lifecycle, QuittingOnTheLoaderStillSaves)
{
    session.RunSeconds(0.5f);
    Preferences::SetInt("unsaved", 7);
    session.Quit();
    EXPECT_EQ(SavedGame()["unsaved"], 7);
    // The missing key shows that the quit came before the game had started, while the value set
    // above was saved all the same.
    EXPECT_FALSE(SavedGame().contains("is_first_launch"));
    EXPECT_EQ(session.Errors(), std::vector<std::string>());
}

TEST_F(Lifecycle, AnotherVersionForgetsPickupsAndTheLevelOrderButNotProgress)
{
    const std::vector<std::string> keysOfOneVersion{"level_categories",           "collected_keys",
                                                    "collected_treasures",        "collected_collectable_objects",
                                                    "collected_gold_bars",        "is_first_bonus_level_spawned",
                                                    "is_first_shop_level_spawned"};
    Preferences::SetString("application_version", "0.9");
    for (const std::string& key : keysOfOneVersion)
        Preferences::SetString(key, "[1,1]");
    Preferences::SetInt("soft_currency_count", 70);
    Preferences::Save();

    // What is left, in memory and on disk, at the moment the change is announced.
    std::vector<std::string> kept;
    std::vector<std::string> saved;
    // Runs at the moment of the event, so the keys must be gone from memory and from disk before
    // the change is announced, not some time after it. It has to be subscribed before Start,
    // during which the event is raised.
    ApplicationManager::OnApplicationVersionChanged.Subscribe(this, [&] {
        const JsonValue onDisk = SavedGame();
        for (const std::string& key : keysOfOneVersion) {
            if (Preferences::HasKey(key))
                kept.push_back(key);
            if (onDisk.contains(key))
                saved.push_back(key);
        }
    });
    Start();

    EXPECT_EQ(TakeEvents(), "loaded queue version started");
    EXPECT_EQ(kept, std::vector<std::string>());
    EXPECT_EQ(saved, std::vector<std::string>());
    EXPECT_EQ(Preferences::GetString("application_version"), Application::Version());
    EXPECT_EQ(GameStats().SoftCurrencyCount(), 70);
}

TEST_F(Lifecycle, QuittingOnceThePlayerStateIsRegisteredButBeforeItsStoresExistStillSaves)
{
    session.Do("set consent none");
    session.RunUntil([] { return Services::GetService<IStatisticsManager>() != nullptr; }, 20, "the player state");
    // The two ASSERTs make sure that the quit falls into the short gap between the service being
    // registered and its stores being created.
    ASSERT_EQ(TakeEvents(), "loaded") << "the start-up queue has not completed yet";
    ASSERT_EQ(FindCommonStats(), nullptr);
    Preferences::SetInt("unsaved", 7);
    session.Quit();
    EXPECT_EQ(TakeEvents(), "paused unload");
    EXPECT_EQ(SavedGame()["unsaved"], 7);
    EXPECT_FALSE(SavedGame().contains("is_first_launch"));
    EXPECT_EQ(session.Errors(), std::vector<std::string>());
}

TEST_F(Lifecycle, BackQuitsOnlyWithinTwoSecondsOfGameTime)
{
    Start();
    TakeEvents();
    session.Do("back");
    // At 2.2 seconds the second press is too late and counts as a new first one. The third comes
    // 6.5 seconds after it, but 5 of those passed while paused, so only 1.5 seconds of game time
    // lie between them and the game quits.
    session.RunSeconds(2.2f);
    session.Do("back");
    session.RunSeconds(1.5f);
    ASSERT_FALSE(session.HasQuit());

    Game().PauseGame(true);
    session.RunSeconds(5);
    session.Do("back");
    EXPECT_TRUE(session.HasQuit());
    EXPECT_EQ(TakeEvents(), "back back back paused unload");
}

TEST_F(Lifecycle, ALowMemoryWarningSaves)
{
    Start();
    GameStats().AddGameplayKeys(2);
    Application::OnLowMemory.Raise();
    EXPECT_EQ(SavedGame()["gameplay_keys"], 2);
}

TEST_F(Lifecycle, DeletingPersonalDataFreezesTheGameAndSkipsTheUnload)
{
    Start();
    const SoundHandle sound = Game().Sounds()->Play(SoundsKeys::fan_loop);
    Services::GetRequiredService<IPrivacyManager>().SetWasPersonalDataDeleted(true);
    EventDispatcher::Dispatch(PrivacyPersonalDataDeletingDetected());
    EXPECT_TRUE(Game().IsGamePaused());
    EXPECT_FALSE(sound);
    EXPECT_EQ(Preferences::GetInt("is_gdpr_data_deleted"), 1);

    // Clears the words from the start, so that the quit is seen alone: paused is announced, unload
    // is not.
    TakeEvents();
    session.Quit();
    EXPECT_EQ(TakeEvents(), "paused");
}

TEST_F(Lifecycle, LeavingBooksNineDailyRemindersAndCallsOnlyANewPlayerBackAfterAnHour)
{
    Start();
    const auto remindersAt = [this](int levelNumber) {
        GameStats().SetCurrentLevel(levelNumber);
        session.Do("hide");
        std::map<std::string, NotificationInfo> byHour;
        const JsonValue answer = session.Do("notifications");
        // The first 13 characters of a date reach to the hour, as in 2026-03-01T15. Two reminders
        // in the same hour would leave one entry.
        for (const JsonValue& pending : answer["notifications"])
            byHour[pending["date"].get<std::string>().substr(0, 13)] = {pending["title"], pending["text"]};
        session.Do("show");
        session.RunSeconds(0.1f);
        return byHour;
    };

    auto reminders = remindersAt(3);
    EXPECT_FALSE(reminders.contains("2026-03-01T15"));
    std::vector<NotificationInfo> daily;
    // Days 2 to 10 make nine reminders at the hour of leaving. A missing one becomes an empty
    // entry and fails the comparison below, which accepts the texts in any order.
    for (int day = 2; day <= 10; ++day)
        daily.push_back(reminders[fmt::format("2026-03-{:02}T14", day)]);
    EXPECT_TRUE(
        std::ranges::is_permutation(daily, *NotificationsContainer::Instance().TryGetNotificationInfos("standard")));

    EXPECT_TRUE(remindersAt(2).contains("2026-03-01T15"));
}

TEST(Restart, TheStartingGiftsAreGivenOnceAndNeverReplaceThePlayersChoice)
{
    {
        PlaytestProcess game;
        StartUp(game);
    }
    JsonValue saved = SavedGame();
    EXPECT_EQ(saved["current_car_skin_type"], 15);
    EXPECT_EQ(saved["current_character_skin_type"], 49);

    // A choice other than the gifts, written between two runs, shows whether the second run puts
    // the gifts on again. The gold bars are forgotten after a change of version, so here, with the
    // version unchanged, they must stay.
    saved["current_car_skin_type"] = 1;
    saved["current_character_skin_type"] = 32;
    saved["collected_gold_bars"] = "[1]";
    WriteSavedGame(saved);
    {
        PlaytestProcess game;
        StartUp(game);
    }
    for (const char* key : {"current_car_skin_type", "current_character_skin_type", "collected_gold_bars"})
        EXPECT_EQ(SavedGame()[key], saved[key]) << key;
}

TEST(Restart, MinimisingSavesSoThatAKillLosesNothing)
{
    PlaytestProcess game;
    StartUp(game);
    game.Do("touch down 270 480");
    game.Do("touch up 270 480");
    game.Do("wait 1");
    // The attempt is not on disk yet, so its presence after the kill can only come from hiding the
    // game; a kill leaves no chance to save on the way out.
    EXPECT_FALSE(SavedGame().contains("attempt_count"));
    game.Do("hide");
    game.Kill();
    EXPECT_EQ(SavedGame()["attempt_count"], 1);
}

} // namespace
