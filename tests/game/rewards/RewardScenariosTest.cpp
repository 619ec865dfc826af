// The reward screens as a player meets them: through taps, in a game that can be restarted.

#include "game/rewards/CarSkinType.h"
#include "game/rewards/CharacterSkinType.h"
#include "platform/core/DateTime.h"
#include "platform/storage/DataNode.h"
#include "tests/support/PlaytestProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace {

using game::rewards::CarSkinType;
using game::rewards::CharacterSkinType;
using platform::JsonValue;

// The two opened lists are saved as text that holds a JSON array, so they are read through Opened,
// while the two current types are plain numbers read through Saved.
constexpr const char* kSkins = "opened_character_skins";
constexpr const char* kCars = "opened_car_skins";
constexpr const char* kCurrentSkin = "current_character_skin_type";
constexpr const char* kCurrentCar = "current_car_skin_type";

/// The saved list of everything from 1 to `last`.
std::string UpTo(auto last)
{
    // UpTo(3) gives the text [1,2,3]. It takes a number or an enum value, and gives text because
    // the saved game keeps its lists as strings.
    std::vector<int> items(static_cast<size_t>(last));
    std::iota(items.begin(), items.end(), 1);
    return JsonValue(items).dump();
}

platform::DataNode Config()
{
    return platform::DataNode::Load("settings/GameConfig.json");
}

// Runs the game as a process of its own and steers it with text commands. A test writes a saved
// game and launches it with Start, acts through Play and its helpers, then reads the outcome from
// saved values, the screen and the event log. Start has to come first, since the helpers use game_
// without asking whether it holds a process.
class RewardScenario : public testing::Test {
protected:
    /// Runs a saved game to its start screen.
    void Start(JsonValue saved)
    {
        saved["was_rated"] = 1;
        saved["was_roulette_shown_first_time"] = 1;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before Launch starts the process that reads it.
        std::ofstream(platform::Files::DataFolder() / "preferences.json") << saved;
        Launch();
    }

    /// Closes the game and opens it again, at 15:00 for a game that began at 14:00.
    void Restart()
    {
        // The old process is asked for its errors before it goes, because TearDown can ask only
        // the one that is still running at the end of the test.
        Play("expect no-errors");
        game_.reset();
        Launch({"--clock", "2026-03-01T15:00:00"});
    }

    void TearDown() override { Play("expect no-errors"); }

    /// Commands separated by ";". Gives the answer to the last.
    JsonValue Play(const std::string& script)
    {
        // A semicolon cannot be part of a command, and the space after it stays in front of the
        // next one. An empty script runs nothing and gives null.
        JsonValue answer;
        std::istringstream commands(script);
        for (std::string command; std::getline(commands, command, ';');)
            answer = game_->Do(command);
        return answer;
    }

    void Tap(const std::string& button) { Play(fmt::format("until button {0}; tap {0}", button)); }
    /// Where the button is now, as "X Y".
    std::string PlaceOf(const std::string& name)
    {
        // The list is copied out of the answer because the loop would otherwise run over part of a
        // temporary that is already gone. The first button of that name counts, and empty text
        // means that there is none.
        for (const JsonValue& button : JsonValue(Play("buttons")["buttons"]))
            if (button["name"] == name)
                return fmt::format("{} {}", button["x"].get<int>(), button["y"].get<int>());
        return {};
    }
    // Presses a point rather than a button, so a test can note PlaceOf while a button is there and
    // press the same spot after it has gone.
    void Touch(const std::string& place) { Play(fmt::format("touch down {0}; touch up {0}", place)); }
    /// Long enough for any ad, and for what it earns to arrive.
    void Settle() { Play("wait 15"); }

    /// Asks for a video that is closed early, one that fails and one without a network; none may earn anything.
    void ExpectNothingFromBadVideos(const std::string& button)
    {
        // The button has to stay on offer after a bad attempt, since Tap waits for it three times.
        // At the end the viewer is watching and the network is on again, but ads still fail to
        // show, so a caller that wants a video next goes through LetTheVideoThrough.
        const JsonValue before = Belongings();
        Play("set ad-viewer skips");
        Tap(button);
        Settle();
        EXPECT_EQ(Belongings(), before) << "closed early";

        Play("set ad-viewer watches; set network off; wait 2");
        Tap(button);
        Play("until popup NoInternet; tap closeButton; wait 1; set ads show-fails; set network on; wait 2");
        EXPECT_EQ(Belongings(), before) << "offline";

        // Taken just before the press, so the difference belongs to this press alone. An automatic
        // second attempt within the 20 seconds would raise the count by two.
        const int failedBefore = FailedShows();
        Tap(button);
        Play("wait 20");
        EXPECT_EQ(Belongings(), before) << "failed";
        EXPECT_EQ(FailedShows(), failedBefore + 1) << "a failed video is not tried again until the next press";
        EXPECT_EQ(Play("state")["popups"].size(), 0);
    }
    void LetTheVideoThrough(const std::string& button)
    {
        Play("set ads ok");
        Tap(button);
        Settle();
    }
    int FailedShows()
    {
        const JsonValue events = Play("events")["events"];
        return static_cast<int>(std::ranges::count_if(events, [](const JsonValue& event) {
            return event["name"] == "video_ads_started" && event["parameters"].value("result", "") == "Error";
        }));
    }

    bool CanPress(const std::string& button) { return !PlaceOf(button).empty(); }
    bool Shows(const std::string& text) { return game_->Run("expect text " + text)["ok"]; }
    std::string Screen() { return Play("state")["screen"]; }
    // A key that was not saved reads as 0, so a check for 0 cannot tell the two apart. Text needs
    // SavedText, since the JSON library throws when a string is read as a number.
    int Saved(const std::string& key) { return Play("prefs")["prefs"].value(key, 0); }
    std::string SavedText(const std::string& key) { return Play("prefs")["prefs"].value(key, ""); }
    int Coins() { return Saved("soft_currency_count"); }
    std::vector<int> Opened(const char* key) { return JsonValue::parse(SavedText(key)); }
    int ItemsCount() { return static_cast<int>(Opened(kSkins).size() + Opened(kCars).size()); }
    // Coins, items and keys, in this order, as one array that can be compared whole; index 1 is
    // the item count.
    JsonValue Belongings() { return {Coins(), ItemsCount(), Saved("gameplay_keys")}; }
    int CountOf(const char* command, const std::string& word)
    {
        // Searches the whole answer written out as text, so the word is also found inside longer
        // names: BuyItem_ counts a sound whose name merely begins that way.
        const std::string answer = Play(command).dump();
        int count = 0;
        for (size_t at = answer.find(word); at != std::string::npos; at = answer.find(word, at + 1))
            ++count;
        return count;
    }

    /// The phone learns of reminders when the game is put away.
    int Reminders(const std::string& title)
    {
        const int count = CountOf("hide; wait 0.1; notifications", title);
        Play("show; wait 0.1");
        return count;
    }

private:
    void Launch(std::vector<std::string> options = {})
    {
        game_.emplace(std::move(options));
        Play("set consent none; until screen Start");
    }

    std::optional<tests::PlaytestProcess> game_;
};

class Chests : public RewardScenario {
protected:
    // Saved lists of offers with one entry each: a chest opened by a video, nine chests opened
    // with keys, and a chest that opens for free.
    static constexpr const char* kVideoChest = "[1]";
    static constexpr const char* kNineChests = "[2]";
    static constexpr const char* kGiftChest = "[3]";

    /// Wins a bonus level, which leads straight to the chests that are on offer.
    void WinUpTo(const char* offers, JsonValue saved = JsonValue::object())
    {
        saved["level_categories"] = "[2,1,1,1,1,1,1,1,1,1,1,1,1,1,1]";
        saved["required_proposals"] = offers;
        saved["gameplay_keys"] = offers == std::string(kNineChests) ? 3 : 0;
        Start(saved);
        Play("solve; until screen ResultBonus");
        Tap("skipButton");
        Play(offers == std::string(kNineChests) ? "until screen MultipleChests" : "until screen SingleChest");
        coinsBefore = Coins();
        itemsBefore = ItemsCount();
    }

    static JsonValue OwnsEverything()
    {
        return {{kSkins, UpTo(CharacterSkinType::Chemist)}, {kCars, UpTo(CarSkinType::Camper)}};
    }
    static int AllOrdinaryPrizes()
    {
        const auto prizes = Config()["chestsCoinPrizes"].As<std::vector<int>>();
        return std::reduce(prizes.begin(), prizes.end());
    }
    // An opened chest drops out of the buttons, so the same name reaches another closed chest with
    // each tap. There is no wait between the taps, so the openings overlap.
    void OpenThreeAtOnce() { Play("until button chestButton; tap chestButton; tap chestButton; tap chestButton"); }
    void WatchForKeys()
    {
        Tap("rewardedVideoButton");
        Settle();
    }

    int coinsBefore = 0;
    int itemsBefore = 0;
};

// Three keys open chests one to three, the first full video pays for four to six and the second
// for seven to nine. The fourth gives a car, so the other eight have to add up to exactly the
// ordinary coin prizes.
TEST_F(Chests, TheFirstNineHoldTheBestPrizeInTheFourthAndEveryCoinPrizeOnce)
{
    WinUpTo(kNineChests);
    OpenThreeAtOnce();
    Play("until button continueButton; wait 3");
    EXPECT_EQ(ItemsCount(), itemsBefore);
    EXPECT_EQ(Saved("gameplay_keys"), 0);

    ExpectNothingFromBadVideos("rewardedVideoButton");
    LetTheVideoThrough("rewardedVideoButton");
    EXPECT_EQ(Saved("gameplay_keys"), 3);

    // The first tap opens the fourth chest. The second falls while its item is on the way and must
    // cost nothing, so 3 keys become 2 and not 1.
    Play("tap chestButton; tap chestButton; until popup NewItem");
    EXPECT_EQ(Saved("gameplay_keys"), 2) << "no chest opens while an item is on its way";
    EXPECT_TRUE(Shows("New car"));
    EXPECT_EQ(Saved(kCurrentCar), Opened(kCars).back());
    Play("tap closeButton; wait 1; tap chestButton; tap chestButton");

    WatchForKeys();
    OpenThreeAtOnce();
    Play("until screen Start");
    EXPECT_EQ(Coins(), coinsBefore + AllOrdinaryPrizes());
    EXPECT_EQ(ItemsCount(), itemsBefore + 1);
    EXPECT_EQ(Saved("gameplay_keys"), 0);
    EXPECT_EQ(CountOf("events", "multiple_chests_hide"), 0);
}

TEST_F(Chests, NoWayOutIsOfferedOrTakenWhileAChestIsStillOpening)
{
    // With all items owned the best prize turns into coins, which is why the final total includes
    // chestsBestCoinPrize.
    JsonValue saved = OwnsEverything();
    saved["is_first_best_prize_received"] = 1;
    WinUpTo(kNineChests, saved);
    // At the check the first two chests are 1.1 seconds into their opening and the third 0.5, so
    // the keys are gone but a prize is still due.
    Play("tap chestButton; tap chestButton; wait 0.6; tap chestButton; wait 0.5");
    EXPECT_FALSE(CanPress("continueButton"));
    WatchForKeys();
    OpenThreeAtOnce();
    WatchForKeys();

    // The coins of the first two land while the last one rattles.
    Play("tap chestButton; tap chestButton; wait 1.9; tap chestButton; until screen Start");
    EXPECT_EQ(Coins(), coinsBefore + AllOrdinaryPrizes() + Config()["chestsBestCoinPrize"].As<int>());
}

TEST_F(Chests, WithoutAKeyAChestOpensBehindAnInterstitialThatWasSeen)
{
    WinUpTo(kNineChests);
    OpenThreeAtOnce();
    Settle();
    const int coins = Coins();
    // No key is left, so the tap depends on an interstitial. When that fails the chest stays shut:
    // nine less the three opened leaves six buttons, and the coins stay as they were.
    Play("wait 25; set ads show-fails; tap chestButton; wait 3");
    EXPECT_EQ(CountOf("buttons", "chestButton"), 6) << "an interstitial that failed to show";
    EXPECT_EQ(Coins(), coins);

    // The mediation ends every interstitial that was seen as skipped.
    Play("set ads ok; tap chestButton; until popup NewItem");
    EXPECT_EQ(ItemsCount(), itemsBefore + 1) << "the fourth chest of the first nine holds the best prize";
    EXPECT_EQ(Saved("gameplay_keys"), 0);
    Play("tap closeButton; until button continueButton");
    EXPECT_EQ(CountOf("buttons", "chestButton"), 5);

    Play("tap continueButton; until screen Start");
    EXPECT_EQ(CountOf("events", "multiple_chests_hide"), 0) << "an ad was seen on the screen";
}

TEST_F(Chests, AQuitWhileOneOfTheNineOpensKeepsItsPrize)
{
    WinUpTo(kNineChests);
    // The quit comes 0.2 seconds into the opening. One of three keys is spent and the prize must
    // be in the saved game; which coin prize it is stays open, hence a check for more rather than
    // for a sum.
    Play("tap chestButton; wait 0.2");
    Restart();
    EXPECT_GT(Coins(), coinsBefore);
    EXPECT_EQ(Saved("gameplay_keys"), 2);
}

TEST_F(Chests, AQuitWhileTheGiftChestOpensKeepsItsPrize)
{
    WinUpTo(kGiftChest);
    Play("tap freeOpenButton; wait 0.3");
    Restart();
    EXPECT_EQ(ItemsCount(), itemsBefore + 1);
}

TEST_F(Chests, TheSingleChestGivesItsItemOnceAndOnlyForAWholeVideo)
{
    WinUpTo(kVideoChest);
    EXPECT_FALSE(CanPress("freeOpenButton"));
    ExpectNothingFromBadVideos("rewardedVideoButton");
    LetTheVideoThrough("rewardedVideoButton");
    Play("until popup NewItem; tap closeButton; until screen Start");
    EXPECT_EQ(ItemsCount(), itemsBefore + 1);
    EXPECT_EQ(Saved("is_single_chest_first_time_opened"), 1);
}

TEST_F(Chests, AGiftChestHoldsCoinsWhenNoItemIsLeft)
{
    WinUpTo(kGiftChest, OwnsEverything());
    const int prize = Config()["singleChestCoinPrize"].As<int>();
    Play("tap freeOpenButton; until popup NewItem");
    EXPECT_TRUE(Shows(fmt::format("+{}", prize)));
    // The pop-up announces the coins while the balance is still the old one; they are counted once
    // it has been closed.
    EXPECT_EQ(Coins(), coinsBefore);
    Play("tap closeButton; until screen Start");
    EXPECT_EQ(Coins(), coinsBefore + prize);
}

TEST_F(Chests, ADeclinedChestCannotBeOpenedOnTheWayOut)
{
    WinUpTo(kGiftChest);
    // The place is noted while the button is there, then pressed again and again while the screen
    // closes. The limit of 300 ends the loop if the screen does not go away.
    const std::string open = PlaceOf("freeOpenButton");
    Play("wait 25; tap noThanksButton");
    for (int press = 0; press < 300 && Screen() == "SingleChest"; ++press)
        Touch(open);
    Play("until screen Start");
    EXPECT_EQ(CountOf("sounds", "Chest_big_open"), 0);
    EXPECT_EQ(ItemsCount(), itemsBefore);
    EXPECT_GT(CountOf("events", "single_chest_hide"), 0);
}

class Roulette : public RewardScenario {
protected:
    void Open()
    {
        Tap("rouletteButton");
        Play("until screen Roulette");
    }

    /// A saved game whose wheel holds just these records until tomorrow.
    static JsonValue WheelOf(const std::vector<JsonValue>& records)
    {
        // The pack is encoded twice: a record becomes a string, and the array of those strings is
        // then written out as one string for the saved game.
        JsonValue pack = JsonValue::array();
        for (const JsonValue& record : records)
            pack.push_back(record.dump());
        // Noon UTC of a day in March 2026, as a decimal number in text. Days 1 and 2 enclose both
        // the start at 14:00 and the restart at 15:00, so the chosen prizes are still on the wheel
        // after a restart.
        const auto day = [](int number) {
            return std::to_string(
                platform::DateTime(2026, 3, number, 12, 0, 0, platform::DateTimeKind::Utc).ToBinary());
        };
        return {{"current_level", 7},
                {"last_spin_roulette_reward", pack.dump()},
                {"is_roulette_refreshed", 1},
                {"spin_roulette_timerstart_time_key_postfix", day(1)},
                {"spin_roulette_timerfinish_time_key_postfix", day(2)}};
    }
    static JsonValue CoinsPrize(int value)
    {
        return {
            {"AssemblyQualifiedName", "CurrencyReward"}, {"weightFromPack", 1}, {"currencyType", 1}, {"value", value}};
    }
};

// The first run starts at 14:00, so its wheel ends shortly after 02:00. At the restart at 15:00 a
// little over eleven hours are left, and opening the wheel uses up enough to show 10:59.
TEST_F(Roulette, AFreeSpinIsSpentAcrossARestartAndComesBackAfterTwelveHours)
{
    Start({{"current_level", 7}});
    const std::string finish = SavedText("spin_roulette_timerfinish_time_key_postfix");
    const std::string pack = SavedText("last_spin_roulette_reward");
    const JsonValue before = Belongings();
    Open();
    EXPECT_FALSE(CanPress("rewardedVideoButton"));
    Play("tap freeSpinButton; wait 5");
    EXPECT_NE(Coins() > 0, ItemsCount() > before[1]) << "coins or an item, not both";
    const JsonValue won = Belongings();
    EXPECT_EQ(Reminders("New stuff in Roulette!"), 1);

    Restart();
    Open();
    EXPECT_EQ(Belongings(), won);
    EXPECT_EQ(SavedText("spin_roulette_timerfinish_time_key_postfix"), finish);
    EXPECT_EQ(SavedText("last_spin_roulette_reward"), pack);
    EXPECT_TRUE(Shows("10:59:"));
    EXPECT_FALSE(CanPress("freeSpinButton"));

    // 43200 seconds are twelve hours, which takes the clock to about 03:00, past the end of the
    // wheel. The next twelve hours count from that moment; counted from the old end, about eleven
    // would be shown.
    Play("skip-clock 43200; wait 0.1");
    EXPECT_TRUE(CanPress("freeSpinButton"));
    EXPECT_TRUE(Shows("11:59:59"));
    EXPECT_NE(SavedText("last_spin_roulette_reward"), pack);
}

TEST_F(Roulette, AShortPackPaysEverySpinOnceAndLeavesNoEffectsBehind)
{
    Start(WheelOf({CoinsPrize(70)}));
    Open();
    const std::string close = PlaceOf("closeButton");
    Play("tap freeSpinButton; wait 1");
    Touch(close);
    Settle();
    EXPECT_EQ(Screen(), "Roulette");
    EXPECT_EQ(Coins(), 70);

    ExpectNothingFromBadVideos("rewardedVideoButton");
    LetTheVideoThrough("rewardedVideoButton");
    EXPECT_EQ(Coins(), 140);
    // Taken after two spins have run, so objects made once and kept are already in the number and
    // the three spins that follow may add none. Those three bring the coins from 140 to 350.
    const JsonValue objects = Play("state")["objects"];
    for (int spin = 0; spin < 3; ++spin) {
        Tap("rewardedVideoButton");
        Settle();
    }
    EXPECT_EQ(Coins(), 350);
    EXPECT_EQ(Play("state")["objects"], objects);
}

TEST_F(Roulette, AWonCarIsPresentedAndCannotBeWonAgain)
{
    // The weight of a million against 1 makes the car all but certain at first. Once it is owned,
    // coins are the one prize left, so the second spin has to pay 70.
    const JsonValue taxi{{"AssemblyQualifiedName", "CarSkinReward"}, {"weightFromPack", 1'000'000}, {"skinType", 11}};
    Start(WheelOf({taxi, CoinsPrize(70)}));
    Open();
    Play("tap freeSpinButton; until popup NewItem; tap closeButton");
    EXPECT_EQ(Saved(kCurrentCar), static_cast<int>(CarSkinType::Taxi));
    Tap("rewardedVideoButton");
    Settle();
    EXPECT_EQ(Coins(), 70);
}

TEST_F(Roulette, AQuitDuringASpinKeepsItsPrize)
{
    const JsonValue taxi{{"AssemblyQualifiedName", "CarSkinReward"}, {"weightFromPack", 1'000'000}, {"skinType", 11}};
    Start(WheelOf({taxi, CoinsPrize(70)}));
    Open();
    Play("tap freeSpinButton; wait 0.5");
    ASSERT_EQ(Screen(), "Roulette");
    Restart();
    EXPECT_EQ(Saved(kCurrentCar), static_cast<int>(CarSkinType::Taxi));
    EXPECT_EQ(Saved("is_roulette_refreshed"), 0);
}

TEST_F(Roulette, AWheelWhoseSavedPrizesAreUnreadableIsDealtAgain)
{
    Start(WheelOf({{{"AssemblyQualifiedName", "NoSuchReward"}}}));
    const JsonValue before = Belongings();
    Open();
    Play("tap freeSpinButton; wait 5");
    EXPECT_NE(Belongings(), before);
}

TEST_F(Roulette, NoSpinStartsOnTheWayOut)
{
    Start({{"current_level", 7}});
    Open();
    const std::string spin = PlaceOf("freeSpinButton");
    Play("wait 25; tap closeButton");
    for (int press = 0; press < 300 && Screen() == "Roulette"; ++press)
        Touch(spin);
    Play("until screen Start");
    EXPECT_EQ(Saved("is_roulette_refreshed"), 1);
    EXPECT_GT(CountOf("events", "roulette_close"), 0);
}

// Three treasures add 30 to the level's reward. The balance after the restart shows that the quit
// did not lose them, and the second result, without the 30, that they were used up.
TEST_F(RewardScenario, TheTreasuresOfALevelArePaidOnceThoughThePlayerQuitsOnItsResult)
{
    const int reward = Config()["levelsReward"]["Common"].As<int>();
    Start({{"collected_treasures_on_current_level", 3}, {"builder_currency_count", -100}});
    Play("solve; until screen ResultCommon");
    EXPECT_TRUE(Shows(fmt::format("+{}", reward + 30)));
    Restart();
    EXPECT_EQ(Coins(), reward + 30) << "the coins in the air land at the quit";

    Play("solve; until screen ResultCommon");
    EXPECT_TRUE(Shows(fmt::format("+{}", reward)));
}

class ShopLevel : public RewardScenario {
protected:
    /// With two shop levels in a row.
    void StartWith(JsonValue saved)
    {
        saved["level_categories"] = "[3,3,1,1,1,1,1,1,1,1,1,1,1,1,1]";
        saved["builder_currency_count"] = -100;
        Start(std::move(saved));
    }
    void Enter() { Play("solve; until screen Shop"); }
    // Goes on past the closed shop and the result of its level, so that Enter can be called again
    // for the second shop.
    void Leave() { Play("tap closeButton; until screen Game; solve; next"); }
};

TEST_F(ShopLevel, RefusesAPlayerWhoIsOneCoinShort)
{
    // Coins picked up on the way are paid with the level's reward, so they do not count here.
    StartWith({{"current_shop_type", 1}, {"soft_currency_count", 299}});
    Enter();
    const JsonValue before = Belongings();
    Play("tap coinsButton 0; wait 0.3");
    EXPECT_TRUE(Shows("Not enough"));
    EXPECT_EQ(Belongings(), before);
    Play("wait 2");
    EXPECT_FALSE(Shows("Not enough"));
}

TEST_F(ShopLevel, SellsEachOfferOnceAndThenTheOtherKind)
{
    StartWith({{"current_shop_type", 1}, {"soft_currency_count", 300}});
    Enter();
    const std::string taxi = PlaceOf("coinsButton");
    // Pressed by place, because the button may be gone after the sale and a tap by name would then
    // find nothing. The second press must neither charge nor sound again.
    Touch(taxi);
    Touch(taxi);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Saved(kCurrentCar), static_cast<int>(CarSkinType::Taxi));
    EXPECT_EQ(CountOf("sounds", "BuyItem_"), 1);

    Leave();
    Enter();
    ExpectNothingFromBadVideos("rvButton");
    LetTheVideoThrough("rvButton");
    EXPECT_FALSE(CanPress("rvButton"));
    Restart();
    EXPECT_EQ(Saved(kCurrentCar), static_cast<int>(CarSkinType::Taxi));
    EXPECT_EQ(Saved(kCurrentSkin), static_cast<int>(CharacterSkinType::OrangeQueen));
}

TEST_F(ShopLevel, SoldOutCardsLeaveACoinsGiftAndComeBackForTheNextShop)
{
    StartWith({{kSkins, UpTo(CharacterSkinType::Chemist)}});
    Enter();
    EXPECT_FALSE(CanPress("coinsButton"));
    const int coins = Coins();
    Play("tap rvButton; wait 0.5; until button closeButton; wait 0.1");
    // The shop has to be closed before the gift is counted in full, or the lines below would not
    // show that closing it pays the rest.
    ASSERT_LT(Coins(), coins + 500) << "the gift is still in the air";
    Play("tap closeButton; until screen Game");
    EXPECT_EQ(Coins(), coins + 500);

    Play("solve; next");
    Enter();
    EXPECT_EQ(CountOf("buttons", "coinsButton"), 2);
    EXPECT_FALSE(Shows("SOLD"));
}

class Gallery : public RewardScenario {
protected:
    void Open()
    {
        Tap("skinsCollectionButton");
        Play("until screen Collection; until button closeButton");
    }
    /// Showing the page of the item in use may bring an interstitial.
    void Turn(const std::string& script) { Play(script + "; wait 0.5; until button closeButton"); }
    // The finger rests at the first point for the given seconds and then jumps to the second, so a
    // longer rest makes a slower swipe.
    void Swipe(const char* from, const char* to, float seconds = 0.1f)
    {
        Turn(fmt::format("touch down {0}; wait {2}; touch move {1}; touch up {1}", from, to, seconds));
    }
    int Cells() { return CountOf("buttons", "mainButton"); }
};

TEST_F(Gallery, OpensOnTheItemInUseAndTurnsByArrowAndSwipe)
{
    // The starting gift is appended to these ten and put on.
    Start({{"current_level", 7}, {kSkins, UpTo(10)}});
    Open();
    // Ten skins and the gift make eleven: nine on the first page and two on the second, where the
    // gift in use stands last.
    EXPECT_EQ(Cells(), 2);
    EXPECT_FALSE(CanPress("nextNavigationButton"));

    Swipe("400 500", "100 500");
    EXPECT_EQ(Cells(), 2) << "there is no later page";
    Swipe("100 500", "400 500", 2);
    EXPECT_EQ(Cells(), 2) << "too slow";
    Swipe("100 300", "300 600");
    EXPECT_EQ(Cells(), 2) << "too steep";
    Swipe("100 500", "400 520");
    EXPECT_EQ(Cells(), 9);
    EXPECT_FALSE(CanPress("prevNavigationButton"));
    EXPECT_EQ(Saved(kCurrentSkin), static_cast<int>(CharacterSkinType::Chemist));

    Turn("tap mainButton 3");
    Turn("tap nextNavigationButton");
    EXPECT_EQ(Cells(), 2);
    EXPECT_EQ(Saved(kCurrentSkin), 4);

    Turn("tap carsButton");
    Turn("tap mainButton 0");
    EXPECT_EQ(Saved(kCurrentCar), static_cast<int>(CarSkinType::SmallTruck));
    Turn("tap mainButton 1");
    EXPECT_EQ(Saved(kCurrentCar), static_cast<int>(CarSkinType::Camper));
    // Leaves a car in use that is not the latest one, so the restart would reveal a starting gift
    // being put on again.
    Turn("tap mainButton 0");

    Restart();
    Open();
    EXPECT_EQ(Cells(), 9);
    EXPECT_EQ(Saved(kCurrentSkin), 4);
    EXPECT_EQ(Saved(kCurrentCar), static_cast<int>(CarSkinType::SmallTruck));
}

TEST_F(Gallery, AVideoUnlocksOneItemAndEachTabThenWaitsFourHours)
{
    // Eight skins and the gift fill one page of nine, so the tenth, won by the video, stands alone
    // on the next.
    Start({{"current_level", 7}, {kSkins, UpTo(8)}});
    Open();
    ExpectNothingFromBadVideos("collectionRvButton");
    LetTheVideoThrough("collectionRvButton");
    ASSERT_EQ(Opened(kSkins).size(), 10);
    EXPECT_EQ(Saved(kCurrentSkin), Opened(kSkins).back());
    EXPECT_EQ(Cells(), 1) << "it starts a new page";
    EXPECT_EQ(Reminders("Random Prisoner available!"), 1);

    Restart();
    Open();
    EXPECT_FALSE(CanPress("collectionRvButton"));
    // Four hours from shortly after 14:00 leave three hours and a few minutes at 15:00. The cars
    // tab has its own wait and is still free. The 11100 seconds skipped below are 3 hours and 5
    // minutes, enough to end the wait of this tab.
    EXPECT_TRUE(Shows("03:0"));
    Turn("tap carsButton");
    EXPECT_TRUE(CanPress("collectionRvButton"));
    Turn("tap skinsButton");
    Play("skip-clock 11100; wait 0.1; tap collectionRvButton");
    Settle();
    EXPECT_EQ(Opened(kSkins).size(), 11);
}

TEST_F(Gallery, PaysCoinsWhenNothingCanBeUnlocked)
{
    // Only banned skins are left, and they count as locked.
    std::vector<int> skins = JsonValue::parse(UpTo(CharacterSkinType::Chemist));
    std::erase(skins, static_cast<int>(CharacterSkinType::BlondieGirl));
    Start({{"current_level", 7}, {kSkins, JsonValue(skins).dump()}, {kCars, UpTo(CarSkinType::Camper)}});
    Open();
    // The skins tab promises no coins because a skin is still locked, yet its video pays 300. The
    // cars tab has nothing locked and names the sum beforehand.
    EXPECT_FALSE(Shows("Get 300"));
    Tap("collectionRvButton");
    Settle();
    EXPECT_EQ(Coins(), 300);

    Turn("tap carsButton");
    EXPECT_TRUE(Shows("Get 300"));
    Tap("collectionRvButton");
    Settle();
    EXPECT_EQ(Coins(), 600);
}

} // namespace
