/*
 * Plays the builder from the first building to the last decoration by pressing buttons in a
 * separate process of the game, and then reads what was saved. Each Player is one run: Build wins
 * levels until the builder opens and buys a building there, and Decorate takes the stages on
 * offer. The test makes one Player after another, so a run can go on only from what the runs
 * before it saved.
 */
#include "tests/support/PlaytestProcess.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using platform::JsonValue;

namespace {

constexpr int kHouseBuildings = 7;
constexpr int kAllBuildings = 17;
constexpr int kAllStages = 25;

/// A player who does everything by hand, in one run of the game.
class Player {
public:
    Player()
    {
        game_.Do("set consent none");
        game_.Do("next");
    }
    ~Player() { EXPECT_EQ(game_.Run("errors")["errors"], JsonValue::array()); }

    JsonValue Prefs() { return game_.Do("prefs")["prefs"]; }

    /// Wins levels until one leads to the builder, and builds there in that skin.
    void Build(int skin)
    {
        WinUntilTheBuilderOpens();
        // Skin 3 is the premium one, with its own button and a build button that plays a video;
        // skins 0 to 2 share skinButton.
        const bool isPremium = skin == 3;
        const std::string build = isPremium ? "rewardedBuildButton" : "buildButton";
        game_.Do("until button premiumSkinButton");
        game_.Do(isPremium ? "tap premiumSkinButton" : fmt::format("tap skinButton {}", skin));
        game_.Do("until button " + build);
        game_.Do("tap " + build);
        game_.Do("wait 6");
        game_.Do("next");
    }

    /// Takes every stage on offer, scrolling along the shelf for more. Gives their number.
    int Decorate()
    {
        game_.Do("tap builderButton");
        game_.Do("until screen Decorator");
        int stages = 0;
        // Only a failed tap counts towards the ten, so the stages taken are not limited, and ten
        // swipes in all end the search.
        for (int swipes = 0; swipes < 10;) {
            if (game_.Run("tap rewardedVideoButton 0")["ok"] == true) {
                game_.Do("wait 6");
                ++stages;
            } else {
                SwipeShelf();
                ++swipes;
            }
        }
        game_.Do("next");
        return stages;
    }

private:
    void WinUntilTheBuilderOpens()
    {
        for (int level = 0; level < 3; ++level) {
            if (game_.Do("solve")["outcome"] == "shop") {
                game_.Do("until button closeButton");
                game_.Do("tap closeButton");
                game_.Do("solve");
            }
            // Run is used where a "no" is a valid answer: without a mansion button the win leads
            // on through continueButton.
            if (game_.Run("until button mansionButton 15")["ok"] == true)
                game_.Do("tap mansionButton");
            else
                game_.Run("tap continueButton");
            if (game_.Run("until screen Builder 10")["ok"] == true)
                return;
            game_.Do("next");
        }
        throw std::runtime_error("three wins in a row did not lead to the builder");
    }

    void SwipeShelf()
    {
        for (const char* command : {"touch down 450 230", "touch move 400 230", "touch move 100 230", "wait 0.3",
                                    "touch up 100 230", "wait 0.5"})
            game_.Do(command);
    }

    tests::PlaytestProcess game_;
};

JsonValue Stored(const JsonValue& prefs, const char* key)
{
    return JsonValue::parse(prefs[key].get<std::string>());
}

TEST(BuilderCareer, EverythingCanBeBuiltAndDecoratedByHandAcrossRestarts)
{
    // Savings, so that every win leads to a building.
    std::ofstream(platform::Files::DataFolder() / "preferences.json") << R"({"builder_currency_count": 123})";

    int built = 0;
    int stages = 0;
    // Restarts are tried inside a location, after 3 and 12 buildings, and at the end of one, after
    // 7 and 17.
    for (const int buildingsThisRun : {3, kHouseBuildings, 12, kAllBuildings}) {
        Player player;
        // The count runs on across the players, so building 7, the first on the beach, gets skin 7
        // % 4 = 3. That is why the beach's list below starts with 3 and its premium buildings are
        // 0, 4 and 8.
        for (; built < buildingsThisRun; ++built)
            player.Build(built % 4);
        stages += player.Decorate();
    }
    EXPECT_EQ(stages, kAllStages);

    const JsonValue prefs = Player().Prefs();
    // This counts the current location alone and is back at 0 once that one is finished.
    EXPECT_EQ(prefs["unlocked_buildings_count"], 0);
    EXPECT_EQ(Stored(prefs, "unlocked_locations").size(), 2u);
    EXPECT_EQ(prefs["builder_buildings_skins"], R"({"CharactersHouse":[0,1,2,3,0,1,2],"Beach":[3,0,1,2,3,0,1,2,3,0]})");
    EXPECT_EQ(prefs["builder_buildings_premium_skins"], R"({"CharactersHouse":[3],"Beach":[0,4,8]})");
    const JsonValue decorations = Stored(prefs, "builder_decoration_stages");
    EXPECT_EQ(decorations.size(), 19u);
    EXPECT_EQ(decorations["Island"], 2);
    EXPECT_EQ(decorations["Boombox"], 1);
    // The buildings reach level 7 exactly, so what is left is the decorations' rewards.
    EXPECT_EQ(prefs["builder_current_level"], 7);
    EXPECT_EQ(prefs["builder_current_level_progress"], 215);
}

} // namespace
