#include "platform/core/Random.h"
#include "platform/storage/DataNode.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace platform;
using namespace tests;

namespace {

std::filesystem::path StoreFile()
{
    return Files::DataFolder() / "preferences.json";
}

TEST(Preferences, ValuesKeepTheirKindAcrossARestart)
{
    Preferences::SetInt("int", INT32_MIN);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "caf\u00e9 \"1\"\n");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "caf\u00e9 \"1\"\n");
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
    EXPECT_EQ(Preferences::GetString("int", "other"), "other");
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST(Preferences, OneBadValueCostsOnlyItsOwnKey)
{
    std::ofstream(StoreFile()) << R"({"huge": 99999999999, "list": [[1]], "none": null, "good": 3})";
    EXPECT_EQ(Preferences::GetInt("huge", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("list"));
    EXPECT_EQ(Preferences::GetInt("good"), 3);
}

TEST(Preferences, AKillWhileSavingLeavesAWholeStore)
{
    const LogCapture log;
    int latest = 0;
    for (int round = 0; round < 40; ++round) {
        int firstSave[2];
        ASSERT_EQ(pipe(firstSave), 0);
        const pid_t child = fork();
        for (int version = latest + 1; child == 0; ++version) {
            Preferences::SetInt("first", version);
            Preferences::SetString("padding", std::string(100'000, 'x'));
            Preferences::SetInt("last", version);
            Preferences::Save();
            if (version == latest + 1)
                close(firstSave[1]);
        }
        // However slow the disk, the kill comes while the child is saving over a store of its own.
        close(firstSave[1]);
        char nothing = 0;
        EXPECT_EQ(read(firstSave[0], &nothing, 1), 0);
        close(firstSave[0]);
        usleep(Random::Range(0, 20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Preferences::Reload();
        ASSERT_EQ(Preferences::GetInt("first"), Preferences::GetInt("last"));
        ASSERT_GT(Preferences::GetInt("first"), latest);
        latest = Preferences::GetInt("first");
    }
    EXPECT_FALSE(log.Contains("preferences"));
}

TEST(Preferences, TwoThreadsWritingAndSavingAtOnceLeaveAWholeStore)
{
    const LogCapture log;
    constexpr int kRounds = 300;
    const auto play = [](const std::string& name) {
        for (int round = 0; round < kRounds; ++round) {
            Preferences::SetInt(fmt::format("{}{}", name, round % 10), round);
            Preferences::SetString(name, std::string(round, 'x'));
            if (round % 20 == 0)
                Preferences::Save();
            EXPECT_EQ(Preferences::GetString(name).size(), round);
        }
        Preferences::Save();
    };
    std::thread first(play, "first");
    std::thread second(play, "second");
    first.join();
    second.join();

    Preferences::Reload();
    for (const std::string name : {"first", "second"}) {
        for (int key = 0; key < 10; ++key)
            EXPECT_EQ(Preferences::GetInt(fmt::format("{}{}", name, key)), kRounds - 10 + key) << name << key;
        EXPECT_EQ(Preferences::GetString(name).size(), kRounds - 1) << name;
    }
    EXPECT_FALSE(log.Contains("preferences"));
}

TEST(Preferences, AnUnreadableFileIsSetAsideAndThePreviousCopyUsed)
{
    int number = 0;
    for (const std::string damage : {"", "{\"coins\": 2", "\xff\x01 garbage", "[1]"}) {
        for (const int coins : {1, 2}) {
            Preferences::SetInt("coins", coins);
            Preferences::Save();
        }
        std::ofstream(StoreFile()) << damage;
        const LogCapture log;
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("coins"), 1);
        EXPECT_TRUE(log.Contains("set aside"));
        Preferences::Save();
        EXPECT_EQ(Files::Read(fmt::format("{}.damaged-{}", StoreFile().string(), ++number)), damage);
    }
}

std::filesystem::path PreviousFile()
{
    return Files::DataFolder() / "preferences.previous.json";
}

/// Two saves of the coins, so that the previous copy holds the first.
void SaveCoinsTwice()
{
    for (const int coins : {1, 2}) {
        Preferences::SetInt("coins", coins);
        Preferences::Save();
    }
}

TEST(Preferences, WhatIsNoFileIsSetAsideUnreadAndThePreviousCopyUsed)
{
    // A read that waited for a writer would never end: this ends the test instead.
    alarm(30);
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> kinds[] = {
        {"pipe", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {"directory", [](const auto& file) { std::filesystem::create_directories(file / "inside"); }},
        {"link to a device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
    };
    int number = 0;
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        SaveCoinsTwice();
        std::filesystem::remove(StoreFile());
        make(StoreFile());
        const LogCapture log;
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("coins"), 1);
        EXPECT_TRUE(log.Contains("is not a file; it was set aside"));
        EXPECT_TRUE(Preferences::Save());
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(fmt::format("{}.damaged-{}", StoreFile().string(), ++number))));
    }
    alarm(0);
}

TEST(Preferences, ValuesOfKindsThatAreNeverWrittenMakeAFileDamaged)
{
    struct Case {
        const char* stored;
        bool hasPrevious;
        /// What the coins read as afterwards: the previous copy's 1, or what the damaged file held.
        int coins;
        bool isOtherKept;
    };
    const Case cases[] = {
        {R"({"coins": 5, "list": [1], "object": {"a": 1}, "yes": true, "none": null})", true, 1, false},
        {R"({"coins": 5, "yes": true})", true, 1, false},
        {R"({"coins": 5, "other": 3, "none": null})", false, 5, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        std::filesystem::remove_all(Files::DataFolder());
        SaveCoinsTwice();
        if (!test.hasPrevious)
            std::filesystem::remove(PreviousFile());
        std::ofstream(StoreFile()) << test.stored;

        const LogCapture log;
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("coins"), test.coins);
        EXPECT_EQ(Preferences::HasKey("other"), test.isOtherKept);
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.Contains("never hold; it was set aside"));
        Preferences::Save();
        Preferences::Save();
        EXPECT_EQ(Files::Read(StoreFile().string() + ".damaged-1"), test.stored);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("coins"), test.coins);
    }
}

TEST(Preferences, AfterDeletingEverythingTheStoreStaysEmptyAndNoCopyIsLeft)
{
    SaveCoinsTwice();
    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    const LogCapture log;
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_EQ(log.Lines(LogLevel::Warning), std::vector<std::string>());
    for (const auto& file : std::filesystem::directory_iterator(Files::DataFolder()))
        EXPECT_EQ(Files::Read(file.path()).value_or("").find("coins"), std::string::npos) << file.path();

    // What comes after is kept as usual.
    SaveCoinsTwice();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("coins"), 2);
    EXPECT_NE(Files::Read(PreviousFile()).value_or("").find("coins"), std::string::npos);
}

TEST(Preferences, AFolderThatCannotBeWrittenGivesAnErrorLine)
{
    const LogCapture log;
    std::ofstream(Files::DataFolder() / "file") << "in the way";
    Files::SetDataFolder(Files::DataFolder() / "file" / "folder");
    Preferences::SetInt("coins", 5);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

TEST(DataNode, AnErrorNamesTheFileAndTheField)
{
    const DataNode root = DataNode::Parse(R"({"objects": [{"at": [1, "two"], "radus": 2}]})", "yard.json");
    const DataNode object = root["objects"][0];
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { object["at"].As<Vec2>(); }, "yard.json: objects[0].at[1]: must be a number"},
        {[&] { object["size"]["x"].As<int>(); }, "yard.json: objects[0].size.x: is missing"},
        {[&] { object.AllowOnly({"at"}); }, "yard.json: objects[0].radus: is not a known field (known: at)"},
        {[&] { DataNode::Load("no/such.json"); }, "no/such.json: cannot be read"},
    };
    for (const auto& [read, message] : cases) {
        try {
            read();
            ADD_FAILURE() << message;
        } catch (const AssetError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

} // namespace
