#include "platform/core/Random.h"
#include "platform/storage/DataNode.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <csignal>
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
