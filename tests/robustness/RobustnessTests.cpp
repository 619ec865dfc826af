/*
 * Runs the game as separate processes and checks that it starts, plays on and keeps the player's
 * progress when its save, data folder, display, clock or ads go wrong. Most tests play and save a
 * sound game, spoil one thing on disk or around the process, play again and compare the stored
 * level with the one before. `PlaytestProcess` takes commands one by one; shell lines and spawned
 * processes serve where a test needs an exit status, another user, a mount namespace or signals. A
 * game holds its data folder while it runs, so processes on the same folder must end before the
 * next starts, unless the refusal itself is tested.
 */
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "tests/support/PlaytestProcess.h"
#include "tests/support/Sources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using tests::PlaytestProcess;

namespace {

std::filesystem::path StoreFile()
{
    return Files::DataFolder() / "preferences.json";
}

// Reads the file and not a running game. A missing file or text that is not JSON throws, which
// fails the test that asked.
JsonValue StoredGame()
{
    return JsonValue::parse(Files::Read(StoreFile()).value());
}

/// Far enough in to have met the builder, the shop, the chests and the wheel.
JsonValue PlayAndSave()
{
    // The process is a temporary and ends with this statement, so the store is complete when it is
    // read below.
    PlaytestProcess().Do("win 7");
    return StoredGame();
}

// One way to spoil a stored value. Which of the two members is used depends on the kind of the
// value that it replaces.
struct Damage {
    const char* name;
    /// For a key that holds a number, and for one that holds a text.
    JsonValue number, text;
};

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores. The numbers sit at the edges of 32 bits: `INT32_MAX - 1` can be counted up just
// once before the largest value is reached.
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
    // Taken from the source, so that a key added there is tried without a change here, even one
    // that seven levels do not write.
    std::set<std::string> keys = tests::StringLiteralsIn("game/shell/state/GamePrefs.h");
    for (const auto& entry : sound.items())
        keys.insert(entry.key());

    for (const std::string& key : keys) {
        // A key that this game has not written yet may hold either kind.
        std::vector<JsonValue> values;
        // Both conditions hold for a key that is not in the sound save, which gives it two runs,
        // one with a number and one with a text.
        if (!sound.contains(key) || sound[key].is_number())
            values.push_back(GetParam().number);
        if (!sound.contains(key) || sound[key].is_string())
            values.push_back(GetParam().text);
        for (const JsonValue& value : values) {
            SCOPED_TRACE(key + " = " + value.dump());
            // A fresh copy each time, so exactly one key is damaged and a failure can be laid to
            // it.
            JsonValue damaged = sound;
            damaged[key] = value;
            Files::WriteAtomically(StoreFile(), damaged.dump());
            EXPECT_NO_THROW(PlaytestProcess().Do("win"));

            const JsonValue after = StoredGame();
            // One more win can only raise these, so a smaller number means that progress was lost.
            // The damaged key itself is excused.
            for (const std::string kept : {"current_level", "soft_currency_count", "unlocked_buildings_count"})
                EXPECT_TRUE(kept == key || after[kept] >= sound[kept]) << kept;
            // Other keys must survive the run. Excused are the damaged key, those that start with
            // "collected_", and the whole list where the version was damaged.
            for (const auto& entry : sound.items())
                EXPECT_TRUE(after.contains(entry.key()) || entry.key() == key || key == "application_version" ||
                            entry.key().starts_with("collected_"))
                    << entry.key();
        }
    }
}

// The empty first argument leaves out the prefix, and the lambda names each test after its damage
// instead of a number.
INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::ValuesIn(kDamages), [](const auto& info) { return info.param.name; });

// The save before the current one, which the game falls back on.
std::filesystem::path PreviousFile()
{
    return Files::DataFolder() / "preferences.previous.json";
}

/// Opens the game on what is in the data folder, goes to the start screen and closes it again.
JsonValue OpenAndClose()
{
    // The answer is what the game holds in memory after loading, which may differ from the file it
    // opened. The game closes as `game` goes out of scope.
    PlaytestProcess game;
    game.Do("next");
    return game.Do("prefs")["prefs"];
}

// Puts something in the place of the store. The path must be free when `spoil` runs, as a link,
// pipe or directory cannot be made over an existing file.
struct Spoiler {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil;
};

// Creates the file or replaces its content. The stream is a temporary, so the text is flushed and
// the file closed when this returns.
void Write(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The device never ends and opening the pipe waits for a writer, so reading either without a look
// at its kind would hang. The 100,000 nested lists would exhaust the stack of a parser that calls
// itself for each level. In the "mostly" case a single number, `e`, is of use, and that must not
// pass for a saved game.
const Spoiler kSpoilers[] = {
    {"LinkToAnEndlessDevice", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
    {"LargerThanAnyStore",
     [](const auto& file) { Write(file, "{\"a\": \"" + std::string(2 * Preferences::kLargestFile, 'x') + "\"}"); }},
    {"EmptyObject", [](const auto& file) { Write(file, "{}"); }},
    {"NoValueOfAKindThatIsKept",
     [](const auto& file) { Write(file, R"({"current_level": true, "a": null, "b": [1], "c": {"d": 2}})"); }},
    {"MostlyOfKindsThatAreNotKept",
     [](const auto& file) { Write(file, R"({"current_level": true, "a": null, "b": [1], "c": {"d": 2}, "e": 1})"); }},
    {"NamedPipe", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
    {"Directory", [](const auto& file) { std::filesystem::create_directory(file); }},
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

    // The first run starts from the previous copy and writes a new store. The second shows that
    // this store is good and that the previous copy was not overwritten with the spoilt file.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(OpenAndClose()["current_level"], level);
        EXPECT_EQ(StoredGame()["current_level"], level);
        EXPECT_EQ(JsonValue::parse(Files::Read(PreviousFile()).value())["current_level"], level);
    }
    // `symlink_status` looks at the entry itself, so a link that was set aside counts as there
    // without being followed to its device.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(StoreFile().string() + ".damaged-1")));
}

INSTANTIATE_TEST_SUITE_P(, SpoiltSave, testing::ValuesIn(kSpoilers), [](const auto& info) { return info.param.name; });

// No earlier game was played here, so there is no previous copy to fall back on. The game must
// start without a level and still write a proper store.
TEST(EmptySave, WithNothingBehindItIsANewGame)
{
    Write(StoreFile(), R"({"current_level": null})");
    EXPECT_FALSE(OpenAndClose().contains("current_level"));
    EXPECT_TRUE(StoredGame().contains("application_version"));
}

/// `store` with each of its numbers changed.
JsonValue WithNumbers(JsonValue store, const std::function<JsonValue(const JsonValue&)>& change)
{
    for (auto& [key, value] : store.items())
        if (value.is_number())
            value = change(value);
    return store;
}

// A store that is valid JSON but not as the game writes it. Some can still be understood and must
// then be read, not set aside.
struct Useless {
    const char* name;
    /// What the current file becomes, made from the saved game.
    std::function<JsonValue(const JsonValue&)> make;
    /// Whether it is set aside, rather than read as it was meant.
    bool isSetAside;
};

// As text, 7 becomes "7"; as a float it becomes 7.0. Both still tell the level, while a lone
// foreign key tells nothing of the game.
const Useless kUseless[] = {
    {"OnlyAKeyOfAnotherProgram",
     [](const JsonValue&) {
         return JsonValue{{"foo", 1}};
     },
     true},
    {"EveryNumberAsText",
     [](const JsonValue& store) { return WithNumbers(store, [](const JsonValue& number) { return number.dump(); }); },
     false},
    {"EveryIntegerAsAFloat",
     [](const JsonValue& store) {
         return WithNumbers(store, [](const JsonValue& number) { return JsonValue(number.get<double>()); });
     },
     false},
};

class UselessSave : public testing::TestWithParam<Useless> {};

TEST_P(UselessSave, CostsNothingOfTheGameBehindIt)
{
    const int level = PlayAndSave()["current_level"];
    PlaytestProcess().Do("hide"); // Saves again, so that the previous copy is this game too.
    Write(StoreFile(), GetParam().make(StoredGame()).dump());
    {
        // The inner scope ends the game before the files are looked at.
        PlaytestProcess game;
        game.Do("win");
        const std::vector<std::string> errors = game.Do("errors")["errors"];
        // Stops the test here on a wrong count, as the next check reads `errors[0]`.
        ASSERT_EQ(errors.size(), GetParam().isSetAside ? 1u : 0u) << testing::PrintToString(errors);
        if (GetParam().isSetAside) {
            EXPECT_NE(errors[0].find("set aside"), std::string::npos) << errors[0];
        }
    }
    // The count goes on from the same level either way, since the previous copy and the spoilt
    // file stem from the same game.
    EXPECT_EQ(StoredGame()["current_level"], level + 1);
    EXPECT_EQ(std::filesystem::exists(StoreFile().string() + ".damaged-1"), GetParam().isSetAside);
    // Another run, to show that the store written after the mishap can itself be opened.
    PlaytestProcess().Do("win");
    EXPECT_EQ(StoredGame()["current_level"], level + 2);
}

INSTANTIATE_TEST_SUITE_P(, UselessSave, testing::ValuesIn(kUseless), [](const auto& info) { return info.param.name; });

TEST(Save, APreviousCopyThatCannotBeKeptStopsNoSave)
{
    const int level = PlayAndSave()["current_level"];
    std::filesystem::remove(PreviousFile());
    // A directory with something in it can be neither overwritten by a file nor simply removed, so
    // keeping a previous copy must fail.
    std::filesystem::create_directory(PreviousFile());
    std::filesystem::create_directory(PreviousFile() / "inside");

    PlaytestProcess game;
    // Winning and hiding give several occasions to save, yet the failure is to be reported once.
    game.Do("win 2");
    game.Do("hide");
    game.Do("show");
    const std::vector<std::string> errors = game.Do("errors")["errors"];
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(StoredGame()["current_level"], level + 2);
    // The check for none comes first, because the expectation above does not stop the test and
    // `errors[0]` would not exist.
    EXPECT_TRUE(errors.empty() || errors[0].find("previous copy") != std::string::npos);
}

TEST(Kill, OnTheStartScreenAfterAWinKeepsWhatItEarned)
{
    // Right after the win and five seconds later. A killed process has no chance to save as it
    // quits, so the win must have been stored by then.
    for (const float seconds : {0.0f, 5.0f}) {
        // Played on in the same folder, so the second pass compares with its own start and not
        // with the first's.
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
    // Held by pointer, so that it can be ended in the middle of the test.
    auto first = std::make_unique<PlaytestProcess>();
    first->Do("next");
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "playtest";
    const auto log = Files::DataFolder() / "second.log";
    // With an empty input the second game has nothing to do: if it gets the folder it ends at once
    // with 0, otherwise with 1.
    const std::string second =
        fmt::format("{} --data-dir {} </dev/null 2>{}", program.string(), Files::DataFolder().string(), log.string());
    EXPECT_EQ(WEXITSTATUS(std::system(second.c_str())), 1);
    EXPECT_NE(Files::Read(log).value().find("Another game is running"), std::string::npos);

    // The first plays on and saves as if alone; once it has gone, the folder is free.
    first->Do("win");
    // Waits for nothing else: the folder has to be free as soon as the first process is gone.
    first.reset();
    EXPECT_EQ(WEXITSTATUS(std::system(second.c_str())), 0);
}

TEST(LargeSave, OfAHundredThousandKeysReachesTheStartScreenAndKeepsThemAll)
{
    auto store = nlohmann::json::parse(PlayAndSave().dump());
    const int level = store["current_level"];
    for (int key = 0; key < 100'000; ++key)
        store[fmt::format("other_{}", key)] = key;
    Write(StoreFile(), store.dump());

    PlaytestProcess game;
    // Fails if the game gets stuck on loading so many keys.
    game.Do("until screen Start");
    game.Do("win");
    game.Do("hide");
    const auto saved = nlohmann::json::parse(Files::Read(StoreFile()).value());
    EXPECT_EQ(saved["current_level"], level + 1);
    // The last of the added keys by name, so a store cut short would most likely lack it.
    EXPECT_EQ(saved["other_99999"], 99'999);
}

/// The integer stored under `key` in the text of a store, however it is laid out; 0 where there is none.
int StoredInteger(const std::string& store, const std::string& key)
{
    // The colon ends the match, so a longer key that begins alike is not taken. For the key "a"
    // the pattern is 1 + 3 characters long, and the number starts right after it; `atoi` skips a
    // space there.
    const std::size_t at = store.find('"' + key + "\":");
    return at == std::string::npos ? 0 : std::atoi(store.c_str() + at + key.size() + 3);
}

TEST(LargeSave, ThatTheGameWritesItReadsBackWhole)
{
    // 1.2 million short keys: laid out compact, the file is within what the game reads; indented, it is not.
    std::string store = PlayAndSave().dump();
    const int level = StoredInteger(store, "current_level");
    // Takes off the closing brace so that more entries can follow, each led by its comma; the
    // brace is put back after the loop.
    store.pop_back();
    // Seven hex digits hold the largest key, 1,199,999, so each entry is 12 bytes and together
    // they add 14.4 million. A line break and indent for each would add several million more.
    for (int key = 0; key < 1'200'000; ++key)
        store += fmt::format(",\"{:07x}\":{}", key, key % 10);
    store += '}';
    // The test only makes sense if the game accepts this file; a larger one would be refused for
    // its size before anything was written.
    ASSERT_LT(store.size(), Preferences::kLargestFile);
    Write(StoreFile(), store);

    // The first run reads the file made here, the second the one that the game wrote itself.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        PlaytestProcess game;
        game.Do("until screen Start");
        game.Do("win");
        game.Do("hide");
        // An unreadable store counts as empty text, so the expectations below report it instead of
        // an exception.
        const std::string saved = Files::Read(StoreFile()).value_or("");
        EXPECT_LE(saved.size(), Preferences::kLargestFile);
        EXPECT_EQ(StoredInteger(saved, "current_level"), level + run);
        // The last key added, with 9 as its value, shows that the end of the list came through.
        EXPECT_EQ(StoredInteger(saved, fmt::format("{:07x}", 1'199'999)), 1'199'999 % 10);
    }
    EXPECT_FALSE(std::filesystem::exists(StoreFile().string() + ".damaged-1"));
}

// The test program lies one folder deeper than the programs it starts: from a/b/tests, `playtest`
// is a/playtest.
std::filesystem::path Program(const char* name)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

/// The exit status of a shell command line.
int Shell(const std::string& line)
{
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Words that run a command as the user nobody, who owns none of the test's files; empty where this machine has no
/// way to, as only root may become another user.
std::string AsAnotherUser()
{
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || !nobody || access("/usr/bin/setpriv", X_OK) != 0)
        return {};
    // Root's groups are dropped too, or they could still open files to the new user. The words end
    // in a space, so a command can be put right behind them.
    return fmt::format("setpriv --reuid={} --regid={} --clear-groups ", nobody->pw_uid, nobody->pw_gid);
}

/// A saved game in the data folder that every user may read, made by this process (root).
int SaveForEveryone()
{
    const int level = PlayAndSave()["current_level"];
    using std::filesystem::perms;
    chmod(Files::DataFolder().c_str(), 0755); // A temporary folder is its maker's alone.
    // Directories also need the execute bit, without which nobody could enter them. Rights are
    // added to those already set, and none are given to write.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::DataFolder()))
        std::filesystem::permissions(
            entry.path(), entry.is_directory() ? perms::others_read | perms::others_exec : perms::others_read,
            std::filesystem::perm_options::add);
    return level;
}

// Needs root and the user nobody, which `AsAnotherUser` has checked. `lchown` changes a link
// itself and not its target. The iterator does not yield the folder it starts from, so that
// follows separately.
void GiveToAnotherUser(const std::filesystem::path& folder)
{
    const passwd* nobody = getpwnam("nobody");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        ASSERT_EQ(lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
}

constexpr const char* kNoOtherUser =
    "Runs the game as the user nobody, which needs root, setpriv and that user: to root, "
    "every folder is writable and every file readable";

/// How often `part` is in `text`.
int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// What the game says, once, where it cannot save.
constexpr const char* kCannotSave = "progress made from now on is lost when the game quits";

// A folder whose owner and player differ, and what the game can still do there.
struct ForeignFolder {
    const char* name;
    /// Makes the saved game in the folder another user's, as that user would find it.
    std::function<void(const std::filesystem::path&)> prepare;
    /// Whether the game can save there.
    bool isWritable;
};

const ForeignFolder kForeignFolders[] = {
    // Root's folder, which the other user may read: a read-only disk is the same to the game.
    {"ReadOnly", [](const auto& folder) { std::filesystem::remove(folder / "lock"); }, false},
    // The user's own folder, after one run as root.
    {"LockFileOfRoot",
     [](const auto& folder) {
         // The user owns the folder but not the lock file in it, which can be read and not
         // written.
         GiveToAnotherUser(folder);
         ASSERT_EQ(lchown((folder / "lock").c_str(), 0, 0), 0);
     },
     true},
    {"UnreadableLockFileOfRoot",
     [](const auto& folder) {
         GiveToAnotherUser(folder);
         ASSERT_EQ(lchown((folder / "lock").c_str(), 0, 0), 0);
         // Here the lock file cannot even be opened for reading.
         ASSERT_EQ(chmod((folder / "lock").c_str(), 0600), 0);
     },
     true},
};

class ForeignFolderTest : public testing::TestWithParam<ForeignFolder> {};

TEST_P(ForeignFolderTest, TheGamePlaysOnAndRefusesASecondCopy)
{
    const std::string asAnotherUser = AsAnotherUser();
    if (asAnotherUser.empty())
        GTEST_SKIP() << kNoOtherUser;
    const int level = SaveForEveryone();
    const std::filesystem::path folder = Files::DataFolder();
    // Before the script and logs are written, so those stay root's own.
    GetParam().prepare(folder);
    const std::string before = Files::Read(StoreFile()).value();
    const auto script = folder / "play.txt";
    Write(script, "until screen Start\nwin\nhide\n");
    // The game runs as the other user and has to be able to read its script.
    chmod(script.c_str(), 0644);
    // Opened by the shell, which is still root, so the log can be written even where the game may
    // write nothing.
    const auto log = folder / "play.log";
    const std::string play = fmt::format("{}{} --data-dir {} {} >/dev/null 2>{}", asAnotherUser,
                                         Program("playtest").string(), folder.string(), script.string(), log.string());

    // A first copy that waits on its commands holds the folder meanwhile.
    std::FILE* first = popen(fmt::format("{}{} --data-dir {} >{}", asAnotherUser, Program("playtest").string(),
                                         folder.string(), (folder / "first.out").string())
                                 .c_str(),
                             "w");
    // Its input stays open after this line, so the game keeps waiting and keeps the folder. The
    // flush matters: otherwise the command would sit in the buffer of this process.
    std::fputs("next\n", first);
    std::fflush(first);
    // The first answer shows that the game is up and has the folder. Waits 600 * 0.1 s, a minute
    // at most.
    for (int wait = 0; wait < 600 && Files::Read(folder / "first.out").value_or("").empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int second = Shell(play);
    // Closing its input lets the first copy end, which frees the folder for the run below.
    EXPECT_EQ(pclose(first), 0);
    EXPECT_EQ(second, 1) << Files::Read(log).value_or("");

    EXPECT_EQ(Shell(play), 0) << Files::Read(log).value_or("");
    const std::string output = Files::Read(log).value_or("");
    EXPECT_EQ(output.find("without a lock"), std::string::npos) << output;
    // In a folder that can be written the warning must not appear, and elsewhere exactly once,
    // although the script both wins and hides.
    EXPECT_EQ(CountOf(output, kCannotSave), GetParam().isWritable ? 0 : 1) << output;
    if (GetParam().isWritable)
        EXPECT_EQ(StoredGame()["current_level"], level + 1);
    else
        EXPECT_EQ(Files::Read(StoreFile()).value(), before);
}

INSTANTIATE_TEST_SUITE_P(, ForeignFolderTest, testing::ValuesIn(kForeignFolders),
                         [](const auto& info) { return info.param.name; });

TEST(DataFolder, WithALockThatIsADanglingLinkHasOneGameAtATime)
{
    const int level = PlayAndSave()["current_level"];
    const auto folder = Files::DataFolder();
    std::filesystem::remove(folder / "lock");
    // The link points into a folder that does not exist, so opening it cannot create the lock
    // file.
    std::filesystem::create_symlink(folder / "gone" / "lock", folder / "lock");
    const auto log = folder / "play.log";
    // `script` is pasted into the shell line, so it may be a file's path or a redirection such as
    // "</dev/null".
    const auto play = [&](const std::string& script) {
        return Shell(fmt::format("{} --data-dir {} {} >/dev/null 2>{}", Program("playtest").string(), folder.string(),
                                 script, log.string()));
    };

    auto first = std::make_unique<PlaytestProcess>();
    first->Do("next");
    // The refusal must work without a usable lock file at that path.
    EXPECT_EQ(play("</dev/null"), 1);
    EXPECT_NE(Files::Read(log).value_or("").find("Another game is running"), std::string::npos);
    first->Do("win");
    first.reset();
    // The first copy saved as usual after it had turned the second away.
    EXPECT_EQ(StoredGame()["current_level"], level + 1);

    // Alone, it saves, and says nothing to the contrary.
    Write(folder / "play.txt", "next\nwin\n");
    EXPECT_EQ(play((folder / "play.txt").string()), 0);
    EXPECT_EQ(StoredGame()["current_level"], level + 2);
    const std::string output = Files::Read(log).value_or("");
    EXPECT_EQ(output.find("saves nothing"), std::string::npos) << output;
    EXPECT_EQ(CountOf(output, kCannotSave), 0) << output;
    // The link was not followed to make a lock file at its target.
    EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}

// What is put in the place of a running game's folder.
struct Replacement {
    const char* name;
    /// Whether the folder put in its place is another user's.
    bool isAnotherUsers;
};

const Replacement kReplacements[] = {{"ByABackup", false}, {"ByAnotherUsersFolder", true}};

class ReplacedFolder : public testing::TestWithParam<Replacement> {};

TEST_P(ReplacedFolder, UnderARunningGameIsLeftAsItIsAndTheOneMovedAwayStaysLocked)
{
    if (GetParam().isAnotherUsers && AsAnotherUser().empty())
        GTEST_SKIP() << kNoOtherUser;
    // Subfolders of the data folder, so that they lie on one file system and can be swapped by
    // renaming.
    const auto game = Files::DataFolder() / "game";
    const auto moved = Files::DataFolder() / "moved";
    const auto backup = Files::DataFolder() / "backup";
    PlaytestProcess({}, game).Do("win 3");
    std::filesystem::copy(game, backup, std::filesystem::copy_options::recursive);
    // Being ahead of the running game, this store would visibly change if that game wrote over it.
    PlaytestProcess({}, backup).Do("win 4"); // A backup from further on.
    if (GetParam().isAnotherUsers)
        GiveToAnotherUser(backup);
    // A path and not a file: after the swap it leads to the restored store.
    const auto store = game / "preferences.json";
    const std::string restored = Files::Read(backup / "preferences.json").value();

    PlaytestProcess running({}, game);
    running.Do("next");
    // From here on the running game's folder has another name, and for a moment its old path does
    // not exist.
    std::filesystem::rename(game, moved);
    std::filesystem::rename(backup, game);
    // Several occasions to save, which together may give only one error.
    for (const char* command : {"win", "hide", "show", "win"})
        running.Do(command);
    const std::vector<std::string> errors = running.Do("errors")["errors"];
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("another folder has taken its place"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(kCannotSave), std::string::npos) << errors[0];
    EXPECT_EQ(Files::Read(store), restored);
    struct stat file {};
    ASSERT_EQ(stat(store.c_str(), &file), 0);
    // The owner tells of a rewrite that the text would not: a store put there anew would belong to
    // whoever runs the game.
    EXPECT_EQ(file.st_uid, GetParam().isAnotherUsers ? getpwnam("nobody")->pw_uid : geteuid());

    // The folder that the running game holds refuses a second copy wherever it is; the one in its place is free.
    const auto start = [](const std::filesystem::path& folder) {
        return Shell(
            fmt::format("{} --data-dir {} </dev/null >/dev/null 2>&1", Program("playtest").string(), folder.string()));
    };
    // The lock goes with the folder and not with its path.
    EXPECT_EQ(start(moved), 1);
    EXPECT_EQ(start(game), 0);
}

INSTANTIATE_TEST_SUITE_P(, ReplacedFolder, testing::ValuesIn(kReplacements),
                         [](const auto& info) { return info.param.name; });

TEST(DataFolder, ThatCannotBeMadeIsPlayedWithoutALockAfterOneWarning)
{
    const auto script = Files::DataFolder() / "play.txt";
    const auto log = Files::DataFolder() / "play.log";
    Write(script, "next\nwin\n");
    // /dev/null is no directory, so even root cannot make a folder in it. The script and log stay
    // in the ordinary data folder.
    EXPECT_EQ(Shell(fmt::format("{} --data-dir /dev/null/tunnelbreak {} >/dev/null 2>{}", Program("playtest").string(),
                                script.string(), log.string())),
              0);
    const std::string output = Files::Read(log).value_or("");
    EXPECT_NE(output.find("/dev/null/tunnelbreak cannot be written (Not a directory)"), std::string::npos) << output;
    // The first and the last place are the same only if the words do not occur twice.
    EXPECT_EQ(output.find("without a lock"), output.rfind("without a lock")) << output;
}

/// A display of its own for the real game's window; no name where the machine has no virtual display server.
class VirtualDisplay {
public:
    // Starts the server and waits until it has told its display number through a pipe. If the
    // programs are missing, the start fails or the server ends without an answer, the name stays
    // empty, and tests skip on that.
    VirtualDisplay()
    {
        int number[2];
        // `pipe` comes last, so no descriptors are opened where a program is missing.
        if (access("/usr/bin/Xvfb", X_OK) != 0 || access("/usr/bin/xwininfo", X_OK) != 0 || pipe(number) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The server is told to write its number to descriptor 3, so the writing end has to be
        // there.
        posix_spawn_file_actions_adddup2(&actions, number[1], 3);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // Held in strings of our own, because `posix_spawn` takes pointers to characters that are
        // not const.
        std::string words[] = {"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "540x960x24", "-nolisten", "tcp"};
        char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), words[4].data(),
                             words[5].data(), words[6].data(), words[7].data(), nullptr};
        const bool isStarted = posix_spawn(&server_, words[0].c_str(), &actions, nullptr, arguments, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // The server has its own copy. If this one stayed open, the loop below would wait forever
        // on a server that died, as the pipe would never end.
        close(number[1]);
        std::string text;
        // Reads up to the line break and not to the end, since the server may keep the pipe open.
        // The number 7 gives the name ":7".
        for (char c = 0; isStarted && read(number[0], &c, 1) == 1 && c != '\n';)
            text += c;
        close(number[0]);
        if (!text.empty())
            name_ = ":" + text;
    }

    ~VirtualDisplay()
    {
        // A process number of 0 would send the signal to this whole process group.
        if (server_ != 0) {
            kill(server_, SIGTERM);
            // Once the destructor is done the server is truly gone, which the test that takes the
            // display away relies on.
            waitpid(server_, nullptr, 0);
        }
    }

    const std::string& Name() const { return name_; }

    /// The environment that runs the installed game on this display with its saved game in `home`/tunnelbreak.
    std::string Environment(const std::filesystem::path& home) const
    {
        // A null sound driver spares the machine a sound device, and the cache stays inside `home`
        // as well. The trailing space lets the program's path follow directly.
        return fmt::format("env DISPLAY={} XDG_DATA_HOME={} XDG_CACHE_HOME={}/cache ALSOFT_DRIVERS=null ", name_,
                           home.string(), home.string());
    }

    /// Whether `count` windows of that title are up at once within 30 seconds.
    bool HasWindows(const std::string& title, int count = 1) const
    {
        // Looks 60 times, half a second apart. The quotes and the colon belong to how xwininfo
        // prints a title, so a longer title that contains this one is not counted.
        return Shell(fmt::format("for _ in $(seq 60); do [ $(DISPLAY={} xwininfo -root -tree | grep -cF '\"{}\":') "
                                 "-ge {} ] && exit; sleep 0.5; done; exit 1",
                                 name_, title, count)) == 0;
    }

private:
    pid_t server_ = 0;
    std::string name_;
};

constexpr const char* kNoDisplay = "Runs the real game on a virtual display, which needs Xvfb, xwininfo and the "
                                   "tunnelbreak program beside playtest";

TEST(DataFolder, ASecondCopySaysWhyItDoesNotStartInAWindowToo)
{
    const VirtualDisplay display;
    if (display.Name().empty() || !std::filesystem::exists(Program("tunnelbreak")))
        GTEST_SKIP() << kNoDisplay;
    const auto home = Files::DataFolder();
    // The same folder that the real game finds through `home`, so the two compete for one lock.
    PlaytestProcess first({}, home / "tunnelbreak");
    first.Do("next");
    const auto log = home / "second.log";
    EXPECT_EQ(Shell(display.Environment(home) + Program("tunnelbreak").string() + " 2>" + log.string()), 1);
    EXPECT_NE(Files::Read(log).value().find("already running"), std::string::npos);
    // The program has already ended by now, so the window must live on without it.
    EXPECT_TRUE(display.HasWindows("Tunnelbreak"));
}

/// Runs `/bin/sh -c "exec COMMAND"`; 0 where it could not be started.
pid_t Spawn(const std::string& command)
{
    std::string words[] = {"/bin/sh", "-c", "exec " + command};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    pid_t process = 0;
    return posix_spawn(&process, words[0].c_str(), nullptr, nullptr, arguments, environ) == 0 ? process : 0;
}

/// Starts the real game through `Spawn`, with its saved game in `home`/tunnelbreak, and returns once it has sent its
/// first events; 0 where it could not be started.
pid_t StartGame(const std::string& command, const std::filesystem::path& home)
{
    // Grows when the game sends events, which serves as the sign that it has got going.
    const auto journal = home / "tunnelbreak" / "sdk" / "reporting.jsonl";
    const std::size_t sent = Files::Read(journal).value_or("").size();
    const pid_t game = Spawn(command);
    // Compared with the size before the start, as earlier runs may have left events. After a
    // minute this gives up and still returns the process, so callers check for themselves what
    // they need.
    for (int wait = 0; game != 0 && wait < 600 && Files::Read(journal).value_or("").size() == sent; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return game;
}

TEST(Signals, UnderNohupTheGameOutlivesItsTerminalAndABrokenPipeEndsNothing)
{
    const VirtualDisplay display;
    if (display.Name().empty() || !std::filesystem::exists(Program("tunnelbreak")))
        GTEST_SKIP() << kNoDisplay;
    const auto home = Files::DataFolder().parent_path() / "home";
    PlaytestProcess({}, home / "tunnelbreak").Do("win");

    // As nohup starts it: hang-ups ignored before the program begins.
    const pid_t game = StartGame(display.Environment(home) + "sh -c \"trap '' HUP; exec " +
                                     Program("tunnelbreak").string() + " 2>/dev/null\"",
                                 home);
    ASSERT_NE(game, 0);

    // An ignored signal stays ignored across `exec`, so the game inherits that for the hang-up and
    // must not undo it. The broken pipe it has to withstand by itself.
    kill(game, SIGHUP);
    kill(game, SIGPIPE);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    int status = 0;
    // With `WNOHANG`, 0 means that the process is still running.
    EXPECT_EQ(waitpid(game, &status, WNOHANG), 0) << "the game ended";
    kill(game, SIGTERM);
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

/// The exit status of `game` once it has ended, within `seconds`; nothing if it had not, and then it is killed.
std::optional<int> EndOf(pid_t game, int seconds)
{
    int status = 0;
    for (int wait = 0; wait < seconds * 10; ++wait) {
        if (waitpid(game, &status, WNOHANG) == game)
            return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Killed and waited for, so that no game is left behind to hold its folder or display.
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    return std::nullopt;
}

TEST(Launch, WithItsStandardStreamsClosedTheGameStartsAndQuitsWhenAsked)
{
    const VirtualDisplay display;
    if (display.Name().empty() || !std::filesystem::exists(Program("tunnelbreak")))
        GTEST_SKIP() << kNoDisplay;
    const auto home = Files::DataFolder() / "home";
    PlaytestProcess({}, home / "tunnelbreak").Do("win");
    const auto journal = home / "tunnelbreak" / "sdk" / "reporting.jsonl";
    // Taken before the start, to tell below whether this run added events.
    const std::size_t sent = Files::Read(journal).value_or("").size();

    // As some launchers start it.
    const pid_t game = StartGame(display.Environment(home) + Program("tunnelbreak").string() + " <&- >&- 2>&-", home);
    ASSERT_NE(game, 0);
    EXPECT_GT(Files::Read(journal).value_or("").size(), sent) << "the game did not get past its splash";
    // Descriptors 0 to 2 must be taken by /dev/null. Left free, they would go to the next files
    // opened, and a message printed to the error stream could land in one of them.
    for (const int stream : {0, 1, 2}) {
        // With an error code a missing descriptor gives an empty path, which fails the comparison
        // instead of throwing.
        std::error_code error;
        EXPECT_EQ(std::filesystem::read_symlink(fmt::format("/proc/{}/fd/{}", game, stream), error), "/dev/null")
            << stream;
    }
    kill(game, SIGTERM);
    const std::optional<int> status = EndOf(game, 10);
    ASSERT_TRUE(status) << "the game was still running 10 s after it was asked to end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    PlaytestProcess({}, home / "tunnelbreak").Do("next"); // It held its folder no longer than it ran.
}

/// Whether this machine lets a test make mount namespaces of its own, which needs root.
bool CanMount()
{
    return geteuid() == 0 && Shell("unshare -m true 2>/dev/null") == 0;
}

constexpr const char* kNoMounts = "Makes the data folder read-only or full in a mount namespace, which needs root";

struct Unsaveable {
    const char* name;
    /// Shell words that make the folder $F so, inside a mount namespace.
    const char* make;
};

// The first binds the folder to itself, so that this mount alone can be made read-only. The second
// covers it with a 1 MB memory disk, copies the save back from "$F.kept" and writes until no room
// is left; the closing `true` keeps the expected failure of `head` from ending the chain.
const Unsaveable kUnsaveable[] = {
    {"ReadOnly", R"(mount --bind "$F" "$F" && mount -o remount,bind,ro "$F")"},
    {"Full", R"(cp -a "$F" "$F.kept" && mount -t tmpfs -o size=1m tmpfs "$F" && cp -a "$F.kept/." "$F" && )"
             R"({ head -c 2m /dev/zero >"$F/filler" 2>/dev/null; true; })"},
};

/// A shell command that runs `command` with the data folder `folder` made unsaveable in a mount namespace of its own.
std::string Unsaveably(const Unsaveable& kind, const std::filesystem::path& folder, const std::string& command)
{
    return fmt::format("env F={} unshare -m sh -c '{} && exec {}'", folder.string(), kind.make, command);
}

class UnsaveableFolder : public testing::TestWithParam<Unsaveable> {};

TEST_P(UnsaveableFolder, IsToldOnceAndTheGamePlaysOn)
{
    if (!CanMount())
        GTEST_SKIP() << kNoMounts;
    const auto folder = Files::DataFolder() / "game";
    PlaytestProcess({}, folder).Do("win 3");
    const std::string before = Files::Read(folder / "preferences.json").value();
    // Beside the folder and not in it, where the log could not be written.
    const auto script = Files::DataFolder() / "play.txt";
    const auto log = Files::DataFolder() / "play.log";
    // Two wins and a hide each want to save, but the player is to be told once.
    Write(script, "next\nwin\nhide\nshow\nwin\n");

    const int status = Shell(Unsaveably(GetParam(), folder,
                                        fmt::format("{} --data-dir \"$F\" {} >/dev/null 2>{}",
                                                    Program("playtest").string(), script.string(), log.string())));
    const std::string output = Files::Read(log).value_or("");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(CountOf(output, kCannotSave), 1) << output;
    // Read outside the namespace, where the folder is as it was before the mounts.
    EXPECT_EQ(Files::Read(folder / "preferences.json"), before);
}

INSTANTIATE_TEST_SUITE_P(, UnsaveableFolder, testing::ValuesIn(kUnsaveable),
                         [](const auto& info) { return info.param.name; });

TEST(Notice, TellsOfAFolderThatCannotBeSavedToBesideTheGame)
{
    const VirtualDisplay display;
    if (display.Name().empty() || !std::filesystem::exists(Program("tunnelbreak")))
        GTEST_SKIP() << kNoDisplay;
    if (!CanMount())
        GTEST_SKIP() << kNoMounts;
    const auto home = Files::DataFolder() / "home";
    PlaytestProcess({}, home / "tunnelbreak").Do("win");
    const auto log = Files::DataFolder() / "game.log";
    // Uses the read-only kind. `Spawn` still returns the game's own number, since each program in
    // the chain replaces the one before it.
    const pid_t game =
        Spawn(Unsaveably(kUnsaveable[0], home / "tunnelbreak",
                         display.Environment(home) + Program("tunnelbreak").string() + " 2>" + log.string()));
    ASSERT_NE(game, 0);
    // The game and its notice have the same title, so two windows must be up.
    EXPECT_TRUE(display.HasWindows("Tunnelbreak", 2)) << "no notice beside the game";
    kill(game, SIGTERM);
    const std::optional<int> status = EndOf(game, 10);
    ASSERT_TRUE(status) << "the game was still running 10 s after it was asked to end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_EQ(CountOf(Files::Read(log).value_or(""), kCannotSave), 1) << Files::Read(log).value_or("");
    // The notice stays, and holds nothing of the game's.
    EXPECT_TRUE(display.HasWindows("Tunnelbreak"));
    // Starts only if the notice does not hold the folder's lock.
    PlaytestProcess({}, home / "tunnelbreak").Do("next");
}

TEST(Display, ThatGoesAwayEndsTheGameAtOnceWithItsSave)
{
    // Optional, so that the display can be taken away while the test goes on.
    std::optional<VirtualDisplay> display(std::in_place);
    if (display->Name().empty() || !std::filesystem::exists(Program("tunnelbreak")))
        GTEST_SKIP() << kNoDisplay;
    // Not the folder of the hang-up test, which may run at the same time.
    const auto home = Files::DataFolder() / "home";
    PlaytestProcess({}, home / "tunnelbreak").Do("win");
    const auto store = home / "tunnelbreak" / "preferences.json";
    // A missing store or level reads as 0.
    const auto levelIn = [&] {
        return nlohmann::json::parse(Files::Read(store).value_or("{}")).value("current_level", 0);
    };
    const int level = levelIn();
    // Makes sure that there is progress to lose, or the last check would say little.
    ASSERT_GT(level, 1);
    const pid_t game = StartGame(display->Environment(home) + Program("tunnelbreak").string() + " 2>/dev/null", home);
    ASSERT_NE(game, 0);

    // As when the session ends under it: asked to quit as the display goes away, the display library ends the process
    // in the middle of a frame or of the quit, and the window can no longer be closed.
    kill(game, SIGTERM);
    // Straight after the signal, without a pause, so the display goes while the game is quitting.
    display.reset();
    int status = 0;
    pid_t ended = 0;
    // Leaves the loop as soon as the process has ended, or after 100 * 0.1 s.
    for (int wait = 0; wait < 100 && (ended = waitpid(game, &status, WNOHANG)) == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (ended == 0) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
    }
    EXPECT_NE(ended, 0) << "the game was still running 10 s after its display went away";
    // A quit that was done before the display went is as good as an end because of it.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << status;
    EXPECT_EQ(levelIn(), level);
}

TEST(Clock, AtEitherEndOfTheCalendarTheGamePlaysOn)
{
    for (const char* clock : {"0001-01-01T00:00:00", "9999-12-31T23:59:59"}) {
        SCOPED_TRACE(clock);
        // Each clock begins with a new game, not with one saved under the other date.
        std::filesystem::remove_all(Files::DataFolder());
        // The second run opens what the first one saved at that same date.
        for (int run = 0; run < 2; ++run) {
            PlaytestProcess game({"--clock", clock});
            game.Do("win 3");
            game.Do("hide");
            // The clock jumps while the game is hidden, so coming back has to cope with the gap.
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
        // The round is the seed, so the rounds differ in play.
        PlaytestProcess game({"--seed", std::to_string(round)});
        game.Do("next");
        game.Do("expect no-errors");
        const int resumedAt = game.Do("prefs")["prefs"]["current_level"];
        // A kill may come before or after a win is stored, so the level may stay or rise but must
        // not fall.
        ASSERT_GE(resumedAt, level);
        level = resumedAt;

        // Hiding saves, so most kills land in or beside a save.
        game.Send(round % 2 == 0 ? "solve" : "monkey 5");
        // Sent without waiting for answers, so that the game is still working through them when it
        // is killed.
        for (int i = 0; i < 200; ++i) {
            game.Send("hide");
            game.Send("show");
        }
        // Varies the moment of the kill by up to 0.4 s from round to round.
        std::this_thread::sleep_for(std::chrono::milliseconds(Random::Range(0, 400)));
        game.Kill();
    }
}

TEST(Ads, TheGamePlaysOnWithoutThem)
{
    for (const char* condition : {"set network off", "set ads no-fill", "set ads show-fails"}) {
        SCOPED_TRACE(condition);
        // A new game for each condition, so that none profits from what the one before it saved.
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
