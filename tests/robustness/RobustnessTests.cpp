#include "platform/core/Random.h"
#include "tests/support/PlaytestProcess.h"
#include "tests/support/Sources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
