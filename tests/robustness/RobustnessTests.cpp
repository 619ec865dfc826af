#include "platform/core/Random.h"
#include "tests/support/PlaytestProcess.h"
#include "tests/support/Sources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sys/wait.h>

using namespace platform;
using tests::PlaytestProcess;

namespace {

std::filesystem::path StoreFile()
{
    return Files::DataFolder() / "preferences.json";
}

JsonValue StoredGame()
{
    return JsonValue::parse(Files::Read(StoreFile()).value());
}

/// Far enough in to have met the builder, the shop, the chests and the wheel.
JsonValue PlayAndSave()
{
    PlaytestProcess().Do("win 7");
    return StoredGame();
}

struct Damage {
    const char* name;
    /// For a key that holds a number, and for one that holds a text.
    JsonValue number, text;
};

const Damage kDamages[] = {
    {"WrongKind", "seven", 7},
    {"Garbage", 0.5, "{\u00e9]\"[,:"},
    {"Empty", 0, ""},
    {"Negative", -7, "-7"},
    {"Lowest", INT32_MIN, "[-7,-2147483648]"},
    {"Huge", INT32_MAX, "9223372036854775807"},
    {"HugeList", 1e30, "[2147483647,999]"},
    {"Extreme", INT32_MAX - 1, "-9223372036854775808"},
};

class DamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, TheGameStartsPlaysALevelAndKeepsTheOtherKeys)
{
    const JsonValue sound = PlayAndSave();
    std::set<std::string> keys = tests::StringLiteralsIn("game/shell/state/GamePrefs.h");
    for (const auto& entry : sound.items())
        keys.insert(entry.key());

    for (const std::string& key : keys) {
        // A key that this game has not written yet may hold either kind.
        std::vector<JsonValue> values;
        if (!sound.contains(key) || sound[key].is_number())
            values.push_back(GetParam().number);
        if (!sound.contains(key) || sound[key].is_string())
            values.push_back(GetParam().text);
        for (const JsonValue& value : values) {
            SCOPED_TRACE(key + " = " + value.dump());
            JsonValue damaged = sound;
            damaged[key] = value;
            Files::WriteAtomically(StoreFile(), damaged.dump());
            EXPECT_NO_THROW(PlaytestProcess().Do("win"));

            const JsonValue after = StoredGame();
            for (const std::string kept : {"current_level", "soft_currency_count", "unlocked_buildings_count"})
                EXPECT_TRUE(kept == key || after[kept] >= sound[kept]) << kept;
            for (const auto& entry : sound.items())
                EXPECT_TRUE(after.contains(entry.key()) || entry.key() == key || key == "application_version" ||
                            entry.key().starts_with("collected_"))
                    << entry.key();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::ValuesIn(kDamages), [](const auto& info) { return info.param.name; });

std::filesystem::path PreviousFile()
{
    return Files::DataFolder() / "preferences.previous.json";
}

/// Opens the game on what is in the data folder, goes to the start screen and closes it again.
JsonValue OpenAndClose()
{
    PlaytestProcess game;
    game.Do("next");
    return game.Do("prefs")["prefs"];
}

struct Spoiler {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil;
};

void Write(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

const Spoiler kSpoilers[] = {
    {"LinkToAnEndlessDevice", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
    {"LargerThanAnyStore", [](const auto& file) { Write(file, "{\"a\": \"" + std::string(20 << 20, 'x') + "\"}"); }},
    {"EmptyObject", [](const auto& file) { Write(file, "{}"); }},
    {"NoValueOfAKindThatIsKept",
     [](const auto& file) { Write(file, R"({"current_level": true, "a": null, "b": [1], "c": {"d": 2}})"); }},
    {"DeeplyNested",
     [](const auto& file) { Write(file, "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"); }},
};

class SpoiltSave : public testing::TestWithParam<Spoiler> {};

TEST_P(SpoiltSave, IsSetAsideAndThePreviousCopyPlayedOnTwice)
{
    const int level = PlayAndSave()["current_level"];
    PlaytestProcess().Do("hide"); // Saves again, so that the previous copy is this game too.
    std::filesystem::remove(StoreFile());
    GetParam().spoil(StoreFile());

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(OpenAndClose()["current_level"], level);
        EXPECT_EQ(StoredGame()["current_level"], level);
        EXPECT_EQ(JsonValue::parse(Files::Read(PreviousFile()).value())["current_level"], level);
    }
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(StoreFile().string() + ".damaged-1")));
}

INSTANTIATE_TEST_SUITE_P(, SpoiltSave, testing::ValuesIn(kSpoilers), [](const auto& info) { return info.param.name; });

TEST(EmptySave, WithNothingBehindItIsANewGame)
{
    Write(StoreFile(), R"({"current_level": null})");
    EXPECT_FALSE(OpenAndClose().contains("current_level"));
    EXPECT_TRUE(StoredGame().contains("application_version"));
}

TEST(Save, APreviousCopyThatCannotBeKeptStopsNoSave)
{
    const int level = PlayAndSave()["current_level"];
    std::filesystem::remove(PreviousFile());
    std::filesystem::create_directory(PreviousFile());
    std::filesystem::create_directory(PreviousFile() / "inside");

    PlaytestProcess game;
    game.Do("win 2");
    game.Do("hide");
    game.Do("show");
    const std::vector<std::string> errors = game.Do("errors")["errors"];
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(StoredGame()["current_level"], level + 2);
    EXPECT_TRUE(errors.empty() || errors[0].find("previous copy") != std::string::npos);
}

TEST(Kill, OnTheStartScreenAfterAWinKeepsWhatItEarned)
{
    for (const float seconds : {0.0f, 5.0f}) {
        const JsonValue before = PlayAndSave();
        PlaytestProcess game;
        game.Do("win");
        game.Do(fmt::format("wait {}", seconds));
        game.Kill();

        const JsonValue after = StoredGame();
        EXPECT_EQ(after["current_level"], before["current_level"].get<int>() + 1) << seconds;
        EXPECT_GT(after["soft_currency_count"], before["soft_currency_count"]) << seconds;
    }
}

TEST(DataFolder, HasOneGameAtATime)
{
    auto first = std::make_unique<PlaytestProcess>();
    first->Do("next");
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "playtest";
    const auto log = Files::DataFolder() / "second.log";
    const std::string second =
        fmt::format("{} --data-dir {} </dev/null 2>{}", program.string(), Files::DataFolder().string(), log.string());
    EXPECT_EQ(WEXITSTATUS(std::system(second.c_str())), 1);
    EXPECT_NE(Files::Read(log).value().find("Another game is running"), std::string::npos);

    // The first plays on and saves as if alone; once it has gone, the folder is free.
    first->Do("win");
    first.reset();
    EXPECT_EQ(WEXITSTATUS(std::system(second.c_str())), 0);
}

TEST(Clock, AtEitherEndOfTheCalendarTheGamePlaysOn)
{
    for (const char* clock : {"0001-01-01T00:00:00", "9999-12-31T23:59:59"}) {
        SCOPED_TRACE(clock);
        std::filesystem::remove_all(Files::DataFolder());
        for (int run = 0; run < 2; ++run) {
            PlaytestProcess game({"--clock", clock});
            game.Do("win 3");
            game.Do("hide");
            game.Do("skip-clock 100000");
            game.Do("show");
            game.Do("monkey 30");
            game.Do("expect no-errors");
        }
    }
}

TEST(Kill, AtAnyMomentLeavesAWholeSaveToStartFrom)
{
    int level = PlayAndSave()["current_level"];
    for (int round = 0; round < 25; ++round) {
        PlaytestProcess game({"--seed", std::to_string(round)});
        game.Do("next");
        game.Do("expect no-errors");
        const int resumedAt = game.Do("prefs")["prefs"]["current_level"];
        ASSERT_GE(resumedAt, level);
        level = resumedAt;

        // Hiding saves, so most kills land in or beside a save.
        game.Send(round % 2 == 0 ? "solve" : "monkey 5");
        for (int i = 0; i < 200; ++i) {
            game.Send("hide");
            game.Send("show");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(Random::Range(0, 400)));
        game.Kill();
    }
}

TEST(Ads, TheGamePlaysOnWithoutThem)
{
    for (const char* condition : {"set network off", "set ads no-fill", "set ads show-fails"}) {
        SCOPED_TRACE(condition);
        std::filesystem::remove_all(Files::DataFolder());
        PlaytestProcess game;
        game.Do(condition);
        game.Do("win 12");
        game.Do("monkey 120");
        game.Do("next");
        game.Do("expect no-errors");
    }
}

} // namespace
