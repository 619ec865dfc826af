/*
 * Saves, damages and reloads the preferences file in the data folder, then checks which values
 * survive, what is logged and what the player is told. Set calls change memory, Save writes the
 * store and keeps the one before as a previous copy, and Reload drops memory and falls back on
 * that copy when the store cannot be used. Memory, files and the folder lock are shared, so the
 * order of these steps decides the results. Some tests fork a second process to be killed or to
 * compete for the lock, and the last test checks the error messages of parsed JSON.
 */
#include "platform/core/Random.h"
#include "platform/storage/DataNode.h"
#include "platform/storage/Files.h"
#include "platform/storage/HeldFolder.h"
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

// Works the path out anew at each call, because several tests change the data folder as they go.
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
    // Set after the save, so it exists in memory alone and Reload has to drop it.
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "caf\u00e9 \"1\"\n");
    EXPECT_EQ(Preferences::GetString("int", "other"), "other");
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    // Compact, so that the largest store that may be saved is no larger on the disk.
    const std::string file = Files::Read(StoreFile()).value();
    EXPECT_NE(file.find(R"({"float":2.0,"int":-2147483648,)"), std::string::npos) << file;
    EXPECT_EQ(std::ranges::count(file, '\n'), 1) << file;
}

TEST(Preferences, ANumberStoredAsTextOrAsAnotherKindOfNumberReadsAsTheNumberItIs)
{
    struct Case {
        const char* stored;
        std::int32_t integer;
        float number;
    };
    // -1 is the default given to either read.
    const Case cases[] = {
        {"49", 49, 49},
        {"49.0", 49, 49},
        {"-0.0", 0, 0},
        {"49.5", -1, 49.5f},
        {"\"49\"", 49, 49},
        {"\"4.5e1\"", 45, 45},
        {"\" 7 \"", 7, 7},
        {"2147483648", -1, 2147483648.0f},
        {"\"-2147483648\"", INT32_MIN, -2147483648.0f},
        {"1e39", -1, -1},
        {"\"seven\"", -1, -1},
        {"\"7 days\"", -1, -1},
        {"\"\"", -1, -1},
    };
    // A whole value converts whatever its spelling: 49.0 and the text 4.5e1 read as 49 and 45.
    // 49.5 is no integer, so GetInt gives -1 while GetFloat gives 49.5. 2147483648 is one past the
    // largest int32 but fits a float; 1e39 is past the largest float, about 3.4e38, so both reads
    // fall back. Spaces around a number are accepted, other text after it is not.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        // The temporary stream is closed at the end of this statement, so the text is written out
        // before Reload reads it.
        std::ofstream(StoreFile()) << "{\"key\": " << test.stored << "}";
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("key", -1), test.integer);
        EXPECT_EQ(Preferences::GetFloat("key", -1), test.number);
    }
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
        // In the child this loop has no end but the kill; the parent, where child is not 0, skips
        // it. Starting at latest + 1 makes the stores of this round greater than those before,
        // which ASSERT_GT below relies on.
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
        // read returns 0 once no write end is open. The parent has closed its own above, so the
        // wait ends when the child closes its copy after the first save. A copy left open here
        // would block the read for good.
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
            // Ten keys per thread are written in turn, so the last ten rounds decide them: key 3
            // is last set in round 293, which is kRounds - 10 + 3.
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
        // The number goes up across the loop, since the folder is kept: the four damaged texts end
        // up in .damaged-1 to .damaged-4, byte for byte.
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
    // Opening a pipe to read normally waits for a writer, and /dev/zero has no end, so what the
    // entry is must be known before its content is read.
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
    // Takes back the pending alarm, which would otherwise end the whole test process during a
    // later test.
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
        // Wiping the folder restarts the numbering, which is why the set-aside file is .damaged-1
        // in each case.
        std::filesystem::remove_all(Files::DataFolder());
        SaveCoinsTwice();
        if (!test.hasPrevious)
            std::filesystem::remove(PreviousFile());
        std::ofstream(StoreFile()) << test.stored;

        const LogCapture log;
        Preferences::Reload();
        // With a previous copy the damaged store is given up whole, even its coins of 5. Without
        // one, the values of known kinds are kept: coins 5 and other 3.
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

TEST(Preferences, AStoreWithNoneOfThePreviousCopysKeysInTheirKindsGivesWayToIt)
{
    struct Case {
        const char* stored;
        /// Whether it is what the coins are read from.
        bool isUsed;
    };
    const Case cases[] = {
        {R"({"foo": 1})", false},    {R"({"coins": "many", "foo": 1})", false}, {R"({"coins": [2]})", false},
        {R"({"coins": "2"})", true}, {R"({"coins": 2.0, "foo": 1})", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        std::filesystem::remove_all(Files::DataFolder());
        SaveCoinsTwice();
        std::ofstream(StoreFile()) << test.stored;

        const LogCapture log;
        Preferences::Reload();
        // The text 2 and the number 2.0 both count as a number, so those stores are used and coins
        // read 2. A missing coins, the text many or a list does not count, and the 1 of the
        // previous copy comes back.
        EXPECT_EQ(Preferences::GetInt("coins"), test.isUsed ? 2 : 1);
        EXPECT_EQ(log.Errors().size(), test.isUsed ? 0u : 1u);
        EXPECT_EQ(log.Contains("set aside"), !test.isUsed);
        // The previous copy stays what it was until the store has been saved whole again.
        Preferences::Save();
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("coins"), test.isUsed ? 2 : 1);
    }
}

TEST(Preferences, TheLargestStoreThatIsSavedReadsBackAndALargerOneIsNotSaved)
{
    // One key whose text fills the file but for its quotes, its name, the colon, the braces and the line break.
    const std::string key = "k";
    // The literal is 8 characters and the line break makes 9, so the text may hold kLargestFile -
    // 9.
    const std::size_t overhead = std::string(R"({"k":""})").size() + 1;
    Preferences::SetString(key, std::string(Preferences::kLargestFile - overhead, 'x'));
    ASSERT_EQ(Preferences::ToJson().size(), Preferences::kLargestFile);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString(key).size(), Preferences::kLargestFile - overhead);

    const LogCapture log;
    Preferences::SetString("more", "");
    // One more key, even with empty text, takes the store past the limit. The refused save leaves
    // the file as it was, so Reload brings back the large text without the new key.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(log.Errors().size(), 1u);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString(key).size(), Preferences::kLargestFile - overhead);
    EXPECT_FALSE(Preferences::HasKey("more"));
}

/// Counts what the player is told of saves that fail.
class Telling : public Trackable {
public:
    Telling()
    {
        Preferences::OnCannotSave.Subscribe(this, [this](const std::string& message) { told.push_back(message); });
    }

    std::vector<std::string> told;
};

/// How `LockDataFolder` goes on `folder` for another process, such as a second game.
Files::FolderLock::Outcome LockInAnotherProcess(const std::filesystem::path& folder)
{
    const pid_t child = fork();
    if (child == 0) {
        Files::SetDataFolder(folder);
        // _exit hands the outcome back as the exit status and skips the exit handlers and stream
        // flushes inherited from the test process. The status keeps 8 bits, so the enum's values
        // have to stay below 256.
        _exit(static_cast<int>(Files::LockDataFolder().outcome));
    }
    int status = -1;
    waitpid(child, &status, 0);
    return static_cast<Files::FolderLock::Outcome>(WEXITSTATUS(status));
}

TEST(Preferences, WritesOnlyTheFolderThatWasLockedAndSaysOnceWhenAnotherHasTakenItsPlace)
{
    const std::filesystem::path folder = Files::DataFolder() / "game";
    const std::filesystem::path moved = Files::DataFolder() / "moved";
    Files::SetDataFolder(folder);
    ASSERT_EQ(Files::LockDataFolder().outcome, Files::FolderLock::Outcome::Held);
    SaveCoinsTwice();

    const LogCapture log;
    const Telling telling;
    std::filesystem::rename(folder, moved);
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "preferences.json") << R"({"coins": 97})";
    for (const int coins : {3, 4}) {
        Preferences::SetInt("coins", coins);
        // Both saves fail for the same cause, hence the one error logged and the one message told
        // below. The value 4 stays in memory and is what the save at the end writes.
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_EQ(Files::Read(folder / "preferences.json"), R"({"coins": 97})");
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.previous.json"));
    EXPECT_EQ(log.Errors().size(), 1u);
    ASSERT_EQ(telling.told.size(), 1u);
    EXPECT_NE(telling.told[0].find("another folder has taken its place"), std::string::npos) << telling.told[0];
    EXPECT_EQ(LockInAnotherProcess(folder), Files::FolderLock::Outcome::Held) << "the folder in its place is free";

    // The folder that was locked, wherever it is, still refuses another game; put back, it is saved again.
    EXPECT_EQ(LockInAnotherProcess(moved), Files::FolderLock::Outcome::Busy);
    // The other folder has to be moved off first: it holds a file, and a rename onto a directory
    // that is not empty fails.
    std::filesystem::rename(folder, moved.parent_path() / "restored");
    std::filesystem::rename(moved, folder);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("coins"), 4);
    EXPECT_EQ(telling.told.size(), 1u);
}

TEST(Preferences, ASaveThatFailsIsToldToThePlayerOnceAndLoggedOnceForEachCause)
{
    const Telling telling;
    const LogCapture log;
    std::ofstream(Files::DataFolder() / "file") << "in the way";
    const std::filesystem::path folder = Files::DataFolder();
    // A regular file stands where a parent folder is needed, so no folder can be made beneath it
    // and the save fails with the system's "Not a directory".
    Files::SetDataFolder(folder / "file" / "folder");
    Preferences::SetInt("coins", 5);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Preferences::GetInt("coins"), 5);

    Files::SetDataFolder(folder);
    // A save that works lets the same cause be logged again, so the log reaches two errors, while
    // the player is still told only once.
    EXPECT_TRUE(Preferences::Save());
    Files::SetDataFolder(folder / "file" / "folder");
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(log.Errors().size(), 2u);
    ASSERT_EQ(telling.told.size(), 1u);
    EXPECT_EQ(telling.told[0], log.Errors()[0]);
    EXPECT_NE(telling.told[0].find("(Not a directory). Until it can, progress made from now on is lost"),
              std::string::npos)
        << telling.told[0];
}

TEST(DataFolder, IsLockedItselfSoThatNothingPutInItCanLetASecondGameIn)
{
    const std::filesystem::path folder = Files::DataFolder();
    for (const std::string lock : {"link", "directory"}) {
        SCOPED_TRACE(lock);
        Files::SetDataFolder(folder / lock);
        std::filesystem::create_directories(folder / lock);
        // A dangling link or a directory named lock would get in the way of a lock file of that
        // name. Held here and Busy in the other process show that the lock works in spite of both,
        // and gone must not have been created through the link.
        if (lock == "link")
            std::filesystem::create_symlink(folder / "gone" / "lock", folder / lock / "lock");
        else
            std::filesystem::create_directories(folder / lock / "lock");
        ASSERT_EQ(Files::LockDataFolder().outcome, Files::FolderLock::Outcome::Held);
        EXPECT_EQ(LockInAnotherProcess(folder / lock), Files::FolderLock::Outcome::Busy);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}

TEST(Preferences, AfterDeletingEverythingTheStoreStaysEmptyAndNoCopyIsLeft)
{
    SaveCoinsTwice();
    Preferences::DeleteAll();
    // This one save must clear the previous copy too, which held coins as 1; otherwise a later
    // fallback could bring deleted values back.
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

TEST(DataNode, AnErrorNamesTheFileAndTheField)
{
    const DataNode root = DataNode::Parse(R"({"objects": [{"at": [1, "two"], "radus": 2}]})", "yard.json");
    const DataNode object = root["objects"][0];
    // Each step down adds to the path, even past a field that is missing: size is not there, yet
    // the message names size.x, the last step asked for.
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
