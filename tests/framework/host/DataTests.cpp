/*
 * Exercises saving, loading and recovery of a small model through file and preference sources, and
 * then the JSON and BSON serializers on their own. The file tests share a fixture whose storage
 * can be told to fail at a chosen change. They save through one source and usually read back
 * through a newly opened one, so that the checked level comes from disk and not from the model
 * still in memory. A source has to be loaded before its model can be set and saved, which is why
 * the fixture loads each one it opens.
 */
#include "framework/host/AggregateError.h"
#include "framework/host/data/DataSourceFactory.h"
#include "framework/host/data/DataSourceHub.h"
#include "framework/host/data/FileSystemDataSource.h"
#include "framework/host/data/KeyValueDataSource.h"
#include "framework/host/serialization/JsonSerializers.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/support/Frames.h"
#include "tests/support/Thrown.h"

#include <fstream>
#include <gtest/gtest.h>

namespace framework::host {

namespace {

using tests::Thrown;
using enum DataSourceFileKind;

struct Progress : DataModel {
    int level = 0;
    // Not empty by default, so a cleared list that comes back empty proves that reading replaces
    // the default elements and does not add to them.
    std::vector<int> stars = {9};
    /// The default settings cannot write a vector, so setting this makes serializing fail.
    std::optional<Vec2> position;

    static FieldList<Progress> Fields()
    {
        return {{"level", &Progress::level}, {"stars", &Progress::stars}, {"position", &Progress::position}};
    }
};

/// Real files, but the n-th change to them fails.
struct FailingStorage : CommonFileSystemStorage {
    // Counts as two changes, one for creating and one for writing. With the counter at 1, Count()
    // throws before a file exists. With 2, Count() leaves 1 and the second decrement reaches 0, so
    // the caller gets a stream whose writes fail.
    std::unique_ptr<Stream> CreateFile(const std::string& path) override
    {
        Count();
        auto file = CommonFileSystemStorage::CreateFile(path);
        // Every write to this device finds the disk full.
        return --changesUntilFailure == 0 ? CommonFileSystemStorage::CreateFile("/dev/full") : std::move(file);
    }
    void DeleteFile(const std::string& path) override
    {
        // Counting comes before the real operation, so a failing change leaves the disk as it was.
        Count();
        CommonFileSystemStorage::DeleteFile(path);
    }
    void MoveFile(const std::string& source, const std::string& destination) override
    {
        Count();
        CommonFileSystemStorage::MoveFile(source, destination);
    }
    void Count()
    {
        if (--changesUntilFailure == 0)
            throw std::system_error(std::make_error_code(std::errc::io_error));
    }

    // The failure comes when a decrement lands exactly on zero. Starting from 0 the first change
    // gives -1, so nothing fails until a test sets a positive number, and after one failure the
    // later changes go through again.
    int changesUntilFailure = 0;
};

struct FileSource : testing::Test {
    // Each call makes a new source over the same path and the same storage, so the failure counter
    // carries over from one source to the next.
    std::shared_ptr<FileSystemDataSource> Open(DataSourceBackupMode mode = DataSourceBackupMode::KeepPreviousCopy)
    {
        const auto source =
            std::make_shared<FileSystemDataSource>(ModelType::Of<Progress>(), folder / "Progress.dat", storage,
                                                   std::make_shared<BsonSerializer>(), StorageScope::Roaming, mode);
        source->Load();
        return source;
    }

    // Turns both ways a save can fail, a false result and a std::system_error, into false. Another
    // kind of exception still escapes and fails the test.
    static bool SaveLevel(const DataSourcePtr& source, int level)
    {
        source->DataModel<Progress>()->level = level;
        try {
            return source->Save();
        } catch (const std::system_error&) {
            return false;
        }
    }

    /// Level 1 in the backup and level 2 in the actual file.
    void SaveTwice()
    {
        // Removes what an earlier round left, so that the first save finds no file to turn into a
        // backup.
        Open()->Delete();
        ASSERT_TRUE(SaveLevel(Open(), 1));
        ASSERT_TRUE(SaveLevel(Open(), 2));
    }

    // Runs a complete load, including the fallback, so the answer is the backup's level when the
    // actual file cannot be read.
    int StoredLevel() { return Open()->DataModel<Progress>()->level; }

    tests::LogCapture log;
    std::filesystem::path folder = Files::DataFolder() / "saves";
    std::shared_ptr<FailingStorage> storage = std::make_shared<FailingStorage>();
};

TEST_F(FileSource, KeepsTheActualFileAndOnePreviousCopy)
{
    SaveTwice();
    const auto source = Open();
    source->DataModel<Progress>()->stars.clear();
    ASSERT_TRUE(SaveLevel(source, 3));
    EXPECT_EQ(source->GetAbsolutePath(Backup), folder / "Progress_bak.dat");
    EXPECT_EQ(source->Peek<Progress>(Backup)->level, 2);
    EXPECT_TRUE(source->Peek<Progress>(Actual)->stars.empty());
    EXPECT_FALSE(source->Exists(Temp));
    // Both files exist by now and the counter is below zero, so these errors come from the real
    // storage, which refuses an existing destination. That is why a save has to delete the old
    // backup before it moves the actual file there.
    EXPECT_THROW(storage->MoveFile(source->GetAbsolutePath(Actual), source->GetAbsolutePath(Backup)),
                 std::system_error);
    EXPECT_THROW(storage->CopyFile(source->GetAbsolutePath(Actual), source->GetAbsolutePath(Backup)),
                 std::system_error);

    // Deleting takes away the files but leaves the model loaded in memory.
    source->Delete();
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(source->IsLoaded());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(FileSource, ASaveThatFailsAtAnyStageLeavesThePreviousOne)
{
    // Creating, writing, deleting the backup, and the two moves.
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        SaveTwice();
        // Set after SaveTwice(), whose own changes would otherwise use up the count.
        storage->changesUntilFailure = stage;
        EXPECT_FALSE(SaveLevel(Open(), 3));
        // At stage 5 the actual file has already become the backup and the new one is not yet in
        // place, so level 2 is then read from the backup.
        EXPECT_EQ(StoredLevel(), 2);
        // The counter has passed zero, so this save succeeds if the remains of the failed one do
        // not stand in its way.
        EXPECT_TRUE(SaveLevel(Open(), 4));
        EXPECT_EQ(StoredLevel(), 4);
    }
    EXPECT_TRUE(log.Contains("Failed to save file"));
}

TEST_F(FileSource, ADamagedFileFallsBackToTheBackupAndNeverReplacesIt)
{
    SaveTwice();
    const std::string whole = *Files::Read(folder / "Progress.dat");
    // Cuts the file at every length from empty to one byte short. None of these may pass for a
    // whole document, so each load has to give level 1 from the backup.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Files::WriteAtomically(folder / "Progress.dat", whole.substr(0, length));
        ASSERT_EQ(StoredLevel(), 1) << length;
    }
    EXPECT_TRUE(log.Contains("Failed to deserialize object from file"));

    const auto source = Open();
    ASSERT_TRUE(SaveLevel(source, 3));
    // The actual file was damaged when this save replaced it, so the good backup with level 1 had
    // to stay. The next save finds a whole file with level 3 and makes that the backup.
    EXPECT_EQ(source->Peek<Progress>(Backup)->level, 1);
    ASSERT_TRUE(SaveLevel(source, 4));
    EXPECT_EQ(source->Peek<Progress>(Backup)->level, 3);
}

TEST_F(FileSource, AFileNestedWithoutEndFallsBackToTheBackup)
{
    SaveTwice();
    // A document's length, then the tag and the name of a member that is a document.
    const std::string opening("\x7F\0\0\0\x03"
                              "a\0",
                              7);
    // The piece repeated here is built with an explicit length because its zero bytes would end a
    // plain C string. Its literal is split in two because a hex escape takes in every hex digit
    // after it, and would swallow the "a".
    std::string nested;
    for (int depth = 0; depth < 200'000; ++depth)
        nested += opening;
    // A reader that went one call deeper for each of the 200,000 levels, with no limit, would run
    // out of stack here instead of reporting damage.
    Files::WriteAtomically(folder / "Progress.dat", nested);
    EXPECT_EQ(StoredLevel(), 1);
}

TEST_F(FileSource, AModelThatCannotBeSerializedLeavesTheOnlyFileWhole)
{
    // With no backup there is nothing to fall back on, so the model must be serialized
    // successfully before the file is touched.
    const auto source = Open(DataSourceBackupMode::Disabled);
    ASSERT_TRUE(SaveLevel(source, 1));
    source->DataModel<Progress>()->position = Vec2(1, 2);
    EXPECT_FALSE(SaveLevel(source, 2));
    EXPECT_TRUE(log.Contains("Failed to serialize object to file"));
    EXPECT_EQ(StoredLevel(), 1);
}

TEST_F(FileSource, TheHubClosesTheOthersWhenOneFails)
{
    SaveTwice();
    DataSourceFactory factory;
    DataSourceHub hub;
    hub.Add(Open());
    hub.Add(factory.CreateDefaultKeyValueDataSource(ModelType::Of<Progress>(), "other", "key"));
    hub["other"].Load();
    // A second source with the same identifier is refused, and Remove goes by the object, so an
    // equal source that was not added is not found.
    EXPECT_THROW(hub.Add(Open()), ArgumentError);
    EXPECT_FALSE(hub.Remove(*Open()));
    // The base type does not stand in for the model's own type, although Progress derives from it.
    EXPECT_THROW(DataSourceHubExtensions::GetDataSource<DataModel>(hub, "Progress"), InvalidCastError);

    // Creating and writing take two changes, so the third, deleting the old backup, is the one
    // that fails during the closing save.
    storage->changesUntilFailure = 3;
    EXPECT_TRUE(Thrown<AggregateError>([&] {
                    hub.CloseAll(true);
                }).starts_with("One or more exceptions occurred in method 'CloseAll'."));
    EXPECT_FALSE(hub["other"].IsLoaded());
    EXPECT_TRUE(hub["other"].IsExists());
}

TEST(DataSourceFactory, RefusesAnIdentifierThatLeavesItsFolder)
{
    DataSourceFactory factory;
    // The last one goes down one folder and up two, so it ends outside although it does not begin
    // with dots.
    for (const char* identifier : {"../x", "/tmp/x", "a/../../x"})
        EXPECT_THROW(factory.CreateDefaultDataSource(ModelType::Of<Progress>(), identifier), ArgumentError)
            << identifier;
    // Two dots inside a name are not a parent folder.
    EXPECT_NO_THROW(factory.CreateDefaultDataSource(ModelType::Of<Progress>(), "slots/a..b"));
}

TEST(KeyValueDataSource, StoresCompactJsonAndSurvivesDamage)
{
    const tests::LogCapture log;
    DataSourceFactory factory;
    const DataSourcePtr source =
        DataSourceFactoryExtensions::CreateDefaultKeyValueDataSource<Progress>(factory, "save");
    // Nothing has been loaded yet, so there is no model to save.
    EXPECT_FALSE(source->Save());
    Preferences::SetString("save", "{broken");
    source->Load();
    EXPECT_TRUE(log.Contains("Failed to deserialize object from data by key 'save'"));

    source->DataModel<Progress>()->level = 5;
    source->DataModel()->Close();
    source->Delete();
    EXPECT_FALSE(source->IsExists());
    // Drops the state in memory and reads the stored one. The text written by closing the model is
    // back, so Delete() had changed only the preferences in memory.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("save"), R"({"level":5,"stars":[9],"position":null})");
    source->Load();
    EXPECT_EQ(source->DataModel<Progress>()->level, 5);
}

TEST(KeyValueDataSource, AStoreThatCannotBeWrittenFailsTheSave)
{
    const tests::LogCapture log;
    DataSourceFactory factory;
    const DataSourcePtr source = factory.CreateDefaultKeyValueDataSource(ModelType::Of<Progress>(), "", "save");
    source->Load();
    std::filesystem::remove_all(Files::DataFolder());
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Save() tries to use its path as a folder.
    std::ofstream(Files::DataFolder()) << "A file stands where the folder was.";
    EXPECT_FALSE(source->Save());
    std::filesystem::remove(Files::DataFolder());
    // The failed save leaves the model loaded, and the missing folder is made again.
    EXPECT_TRUE(source->Save());
}

// Copies the value out, because the shared pointer taken from the std::any is gone when the
// function returns. A result of another type throws std::bad_any_cast.
template <class T>
T Read(const IStringSerializer& serializer, std::string_view text)
{
    return *std::any_cast<std::shared_ptr<T>>(serializer.Deserialize(text, ObjectType::Of<T>()));
}

TEST(Serializers, ConvertColoursAndVectors)
{
    JsonSerializerSettings settings = JsonSerializerBase::CreateDefaultSettings();
    // The first flag turns Vec2 off, so writing one fails below, while Vec3 is still converted.
    settings.converters.push_back(std::make_shared<VectorConverter>(false, true, true));
    const JsonTextSerializer json(settings);
    const BsonSerializer bson(settings);

    EXPECT_EQ(json.Serialize(ObjectView::Of(Color{0.25f, 0.5f, 0.75f, 1})), R"({"a":1.0,"r":0.25,"g":0.5,"b":0.75})");
    EXPECT_EQ(json.Serialize(ObjectView::Of(Vec3(1, 2, 3))), R"({"x":1.0,"y":2.0,"z":3.0})");
    EXPECT_THROW(json.Serialize(ObjectView::Of(Vec2(1, 2))), NotSupportedError);
    EXPECT_EQ(Read<std::vector<Color>>(json, "[null]").at(0), Color::Clear());
    EXPECT_THROW(Read<Vec4>(json, R"({"x":1,"y":2,"z":3})"), InvalidCastError);
    // Tries every byte value, since a channel that passes through a fraction could come back one
    // off.
    for (int channel = 0; channel < 256; ++channel) {
        const Color32 color{static_cast<std::uint8_t>(channel), 0, 255, 128};
        ASSERT_EQ(Read<Color32>(json, json.Serialize(ObjectView::Of(color))), color);
        ASSERT_EQ(Read<Color32>(bson, bson.Serialize(ObjectView::Of(color))), color);
    }
}

TEST(Serializers, ADateTimeComesBackExactlyAndOfItsKind)
{
    using Dates = OrderedMap<std::string, DateTime>;
    const JsonTextSerializer json;
    const BsonSerializer bson;
    // Seven ticks are 0.0000007 seconds, far below the millisecond a plain BSON date can hold, so
    // a rounded value would fail the comparison.
    const auto dated = [](DateTimeKind kind) {
        return Dates{{"at", DateTime(2026, 2, 3, 4, 5, 6, kind) + TimeSpan(7)}};
    };

    EXPECT_EQ(json.Serialize(ObjectView::Of(dated(DateTimeKind::Utc))), R"({"at":"2026-02-03T04:05:06.0000007Z"})");
    for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        const Dates read = Read<Dates>(bson, bson.Serialize(ObjectView::Of(dated(kind))));
        EXPECT_EQ(read, dated(kind));
        EXPECT_EQ(read.at("at").Kind(), kind);
    }
}

TEST(Serializers, WriteOnlyWhatTheyCanReadBack)
{
    using Times = OrderedMap<std::string, float>;
    const BsonSerializer bson;
    // BSON stores the bits of a double and so can carry infinity. JSON has no number for it, so
    // the JSON serializer must refuse instead of writing text it could not read.
    const Times best{{"best", std::numeric_limits<float>::infinity()}};
    EXPECT_EQ(bson.Serialize(ObjectView::Of(Times())), "BQAAAAA=");
    EXPECT_EQ(Read<Times>(bson, bson.Serialize(ObjectView::Of(best))), best);
    EXPECT_THROW(JsonTextSerializer().Serialize(ObjectView::Of(best)), FormatError);
}

} // namespace

} // namespace framework::host
