/*
 * Checks how typed values become text and come back: through the preferences store, the JSON
 * reader and writer, the DataState tree and its mirror in the store, and the smaller classes that
 * build on them. Most tests compare the exact text as well as the value, because text written
 * earlier has to stay readable. The helpers Stored and Written make the round trip themselves and
 * return the text, so one expectation covers both directions. Damaged input is tested as closely
 * as good input, since some readers throw, some return no value and some log and fall back to a
 * default.
 */
#include "framework/core/build/BuildInfo.h"
#include "framework/core/json/Json.h"
#include "framework/core/persistence/DataStateService.h"
#include "framework/core/popups/AbTestPopupData.h"
#include "framework/core/serialization/JSONSerializedValue.h"
#include "framework/core/serialization/SerializableDictionary.h"
#include "framework/core/serialization/SerializeUtility.h"
#include "framework/core/serialization/SerializedValue.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace framework::core {
namespace {

using Prefs = CustomPlayerPrefs;
using std::string;
using std::vector;

// The tests use both the names and the numbers: None is 0, Town 1, Forest 2 and Beach 3.
// Reordering the list changes the expected texts.
NAMED_ENUM(Place, None, Town, Forest, Beach);
using Buildings = OrderedMap<Place, vector<int>>;

// Covers an optional, two integer widths and a float. The count starts at 7 and not 0, so a member
// that was skipped while reading can be told from one that was read as zero.
struct Entry {
    static FieldList<Entry> Fields()
    {
        return {{"type", &Entry::type}, {"count", &Entry::count}, {"big", &Entry::big}, {"ratio", &Entry::ratio}};
    }
    bool operator==(const Entry&) const = default;

    std::optional<string> type;
    std::int16_t count = 7;
    std::int64_t big = 0;
    float ratio = 0;
};

// Writes, reads back as the same type and returns the raw stored text. Each call overwrites the
// same key.
template <class T>
string Stored(const T& value)
{
    Prefs::SetObjectValue("key", value);
    EXPECT_EQ(Prefs::GetObjectValue<T>("key"), value);
    return Preferences::GetString("key");
}

TEST(CustomPlayerPrefs, StoresObjectsAsCompactJson)
{
    EXPECT_EQ(Stored(vector<int>()), "[]");
    // Enum values in a list are stored as numbers. As dictionary keys, below, they are stored by
    // name, and Place(9), which has no name, falls back to "9". Keys keep the order of insertion.
    EXPECT_EQ(Stored(vector{Place::Town, Place::Beach}), "[1,3]");
    EXPECT_EQ(Stored(vector<string>{"{\"a\":1}", "\u0416"}), "[\"{\\\"a\\\":1}\",\"\u0416\"]");
    EXPECT_EQ(Stored(Buildings()), "{}");
    EXPECT_EQ(Stored(Buildings{{Place::Beach, {0, 2}}, {Place(9), {}}, {Place::Town, {}}}),
              R"({"Beach":[0,2],"9":[],"Town":[]})");
    EXPECT_EQ(Stored(OrderedMap<int, bool>{{-4, true}}), R"({"-4":true})");
    // The float is written with its own shortest digits, not with the longer ones that 0.1f has as
    // a double. An unset optional member is stored as null here.
    EXPECT_EQ(Stored(vector<Entry>{{.ratio = 0.1f}}), R"([{"type":null,"count":7,"big":0,"ratio":0.1}])");
    // An optional without a value is stored as an empty string and reads back as no value.
    EXPECT_EQ(Stored(std::optional<vector<int>>()), "");
}

TEST(CustomPlayerPrefs, KeepsTheEncodingsOfEarlierInstalls)
{
    Prefs::SetInt("flag", 2);
    // The stored 2 reads as false although the default is true: the key exists, so the default
    // does not apply, and being nonzero is not enough for true.
    EXPECT_FALSE(Prefs::GetBool("flag", true));
    EXPECT_TRUE(Prefs::GetBool("missing", true));

    Prefs::SetDouble("double", 0.1);
    EXPECT_EQ(Prefs::GetString("double"), "0.10000000000000001");
    // A single comma is read as the decimal sign, so "0,5" is 0.5. With a point after it, or when
    // it occurs more than once, the comma only groups digits. The third text also begins with a
    // Unicode minus, and the last falls back to the default 9.
    const std::pair<const char*, double> doubles[] = {{"0.10000000000000001", 0.1}, {"0,5", 0.5},
                                                      {"\u22121,5E+20", -1.5e20},   {"1,234.5", 1234.5},
                                                      {"1,234,567", 1234567},       {"many", 9}};
    for (const auto& [text, value] : doubles) {
        Prefs::SetString("double", text);
        EXPECT_EQ(Prefs::GetDouble("double", 9), value) << text;
    }

    // The number holds 100-nanosecond ticks since year 1 in its low 62 bits and the kind in the
    // top two. The epoch is 621355968000000000 ticks; adding 4611686018427387904 for Utc gives the
    // second text, and setting the sign bit for Local gives the third.
    const std::pair<DateTimeKind, const char*> dates[] = {{DateTimeKind::Unspecified, "621355968000000000"},
                                                          {DateTimeKind::Utc, "5233041986427387904"},
                                                          {DateTimeKind::Local, "-8602016068854775808"}};
    for (const auto& [kind, text] : dates) {
        Prefs::SetDateTime("date", DateTime(1970, 1, 1, 0, 0, 0, kind));
        EXPECT_EQ(Prefs::GetString("date"), text);
        EXPECT_EQ(Prefs::GetDateTime("date"), DateTime::UnixEpoch());
        // Checked separately, because the comparison above holds for all three kinds and so says
        // nothing about the kind.
        EXPECT_EQ(Prefs::GetDateTime("date").Kind(), kind);
    }

    // An unquoted number as a key is accepted too, and 3 is read as Beach.
    Prefs::SetString("extended", "{3:[0,2]}");
    EXPECT_EQ(Prefs::GetObjectValue<Buildings>("extended"), (Buildings{{Place::Beach, {0, 2}}}));
}

TEST(CustomPlayerPrefs, ADamagedValueIsLoggedAndReadsAsTheDefault)
{
    // The fifth text fits in 64 bits and is still refused as a date. The last nests 100000 levels
    // deep, which must end in an error and not exhaust the stack.
    for (const string& text : {string("[1,"), string("[1:2]"), string("{\"a\":1}"), string("[\"x\"]"),
                               string("9000000000000000000"), string(100000, '[')}) {
        const tests::LogCapture log;
        Prefs::SetString("key", text);
        EXPECT_EQ(Prefs::GetObjectValue("key", vector{5}), vector{5});
        EXPECT_EQ(Prefs::GetDateTime("key", DateTime::UnixEpoch()), DateTime::UnixEpoch());
        // Each text is read twice, as a list and as a date, and each failed read logs one error.
        // The capture is made anew for every text, so the count starts from zero.
        EXPECT_EQ(log.Errors().size(), 2u) << text.substr(0, 20);
    }
}

TEST(CustomPlayerPrefs, OnlyDeletionsAndExplicitRequestsReachTheDisk)
{
    // The third argument asks for a save. The key to be deleted is saved first, so its absence
    // after the reload proves that the deletion itself was written out.
    Prefs::SetInt("saved", 1, true);
    Prefs::SetInt("deleted", 1, true);
    Prefs::DeleteKey("deleted");
    Prefs::SetObjectValue("unsaved", vector{1});
    // Throws away whatever is only in memory, which leaves the state of the last save.
    Preferences::Reload();
    EXPECT_TRUE(Prefs::HasKey("saved"));
    EXPECT_FALSE(Prefs::HasKey("deleted"));
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

// Goes further than Stored: the text is also read as an untyped tree and written again, and must
// come out identical, so the tree may lose neither order nor number format.
template <class T>
string Written(const T& value)
{
    const string text = Json::Serialize(value);
    EXPECT_EQ(Json::Deserialize<T>(text), value) << text;
    EXPECT_EQ(Json::Serialize(*Json::Deserialize<JsonTree>(text)), text);
    return text;
}

TEST(Json, ReadsBackWhatItWrites)
{
    // Here enum keys are written as bare numbers, unlike in the preferences, where the name is
    // used.
    EXPECT_EQ(Written(Buildings{{Place::Beach, {0, 2}}}), "{3:[0,2]}");
    EXPECT_EQ(Written(OrderedMap<string, Place>{{"b", Place::Town}, {"a", Place::None}}), R"({"b":1,"a":0})");
    // Characters outside ASCII are written as lower-case escapes, with a surrogate pair beyond the
    // first 65536 code points. The delete character is escaped as well, but the slash is not.
    EXPECT_EQ(Written(string("\u0416\U0001F600\"\\/\n\x7f")), R"("\u0416\ud83d\ude00\"\\/\n\u007f")");
    // The unset optional member is left out altogether, and not written as null as it is in the
    // preferences.
    EXPECT_EQ(Written(Entry{.count = -300, .big = 1LL << 40, .ratio = 1e20f}),
              R"({"count":-300,"big":1099511627776,"ratio":1E+20})");
    EXPECT_EQ(Written(vector{0.1, 2.5e-5, 3.0, -HUGE_VAL}), "[0.1,2.5E-05,3,-Infinity]");
    EXPECT_EQ(Written(vector{DateTime(2020, 1, 31, 18, 5, 9, DateTimeKind::Utc)}),
              R"([{"__type":"DateTime","iso":"2020-01-31T18:05:09Z"}])");
}

TEST(Json, IsLenientWhereItCanBe)
{
    EXPECT_EQ(Json::Deserialize<Buildings>(R"( {"Beach" : [1,,2 x]} )"), std::nullopt);
    // The empty element is skipped, the unfinished number "2e" reads as 0, and the missing comma
    // and the trailing one are tolerated. The quoted key "1" is taken as the number of Town.
    EXPECT_EQ(Json::Deserialize<Buildings>(R"( {"Beach" : [1,,2e] "1":[],} )"),
              (Buildings{{Place::Beach, {1, 0}}, {Place::Town, {}}}));
    // A member of the wrong kind keeps its default, so count stays 7, and an unknown member is
    // passed over.
    EXPECT_EQ(Json::Deserialize<Entry>(R"({"count":"many","other":[{}],"big":3})"), (Entry{.big = 3}));
    // An unknown escape vanishes together with its letter.
    EXPECT_EQ(Json::Deserialize<string>(R"("a\qb)"), "ab");

    // These give no value without throwing, while the cut-off texts in the next loop raise a
    // FormatError. Blank text belongs to the first group and empty text to the second.
    for (const string& text : {string("  "), string("null"), string("[1:2]"), string("{\"a\" 1}"), string(100000, '['),
                               "{\"a\":" + string(100000, '{')})
        EXPECT_EQ(Json::Deserialize<JsonTree>(text).has_value(), false) << text.substr(0, 20);
    for (const char* text : {"", "[1,", R"("\u12")"})
        EXPECT_THROW(Json::Deserialize<JsonTree>(text), FormatError) << text;
    // Enum names are matched with their case, so "beach" is not Beach.
    EXPECT_THROW(Json::Deserialize<Place>("\"beach\""), FormatError);
    EXPECT_THROW(Json::Deserialize<int>("[]"), InvalidCastError);
}

TEST(Json, SurvivesMutatedInput)
{
    const string seed = R"({"Beach":[0,-2.5E+3,true,null],3:{"__type":"DateTime","iso":"2020-01-31T18:05:09Z"},)"
                        R"("type":"\ud83d\ude00\n","count":[[{}]]})";
    const string alphabet = "{}[],:\"\\u-9 .\xff\xd0";
    // A fixed seed makes the random sequence repeat, so a failing text can be met again on the
    // next run.
    RandomGenerator random(1);
    const auto pick = [&](const string& text) { return random.Range(0, static_cast<int>(text.size())); };
    int readable = 0;
    for (int round = 0; round < 20000; ++round) {
        string text = seed;
        for (int edits = random.Range(1, 5); edits > 0; --edits) {
            const int at = pick(text);
            const int erased = random.Range(0, 6);
            // An erase that reaches past the end is cut short by replace. Every round starts from
            // the full seed, so a few small edits cannot empty the text.
            text.replace(at, erased, random.Range(0, 2), alphabet[pick(alphabet)]);
        }
        // Only the two caught exceptions count as a proper refusal; any other one fails the test.
        // What can be read must reach a stable form after one writing, so reading and writing it
        // again changes nothing.
        try {
            const string written = Json::Serialize(Json::Deserialize<JsonTree>(text));
            ASSERT_EQ(Json::Serialize(Json::Deserialize<JsonTree>(written)), written) << text;
            readable += written != "null";
            Json::Deserialize<Entry>(text);
            Json::Deserialize<Buildings>(text);
        } catch (const FormatError&) {
        } catch (const InvalidCastError&) {
        }
    }
    // Keeps the test from passing on a reader that refuses nearly everything: over 1000 of the
    // 20000 texts must give a value.
    EXPECT_GT(readable, 1000);
}

TEST(DataState, ANameHoldsAValueAndASubtree)
{
    DataState state;
    state.Set("a.b", 1);
    // The name "a" has no value of its own yet, so this removes nothing and "a.b" survives. Once
    // "a" holds 5, the same call takes the subtree with it.
    state.Remove("a");
    EXPECT_EQ(state.TryGet<int>("a"), std::nullopt);
    EXPECT_EQ(state.Get<int>("a.b"), 1);
    // The stored type must match exactly; an int is not converted to float.
    EXPECT_THROW(state.Get<float>("a.b"), InvalidCastError);
    state.Set("a", 5);
    state.Remove("a");
    EXPECT_EQ(state.TryGet<int>("a.b"), std::nullopt);
}

TEST(DataState, ListenersHearTheirOwnPathUntilStopped)
{
    DataState state;
    string heard;
    const auto listen = [&](string path, string name) {
        // The name is captured by value because the callback outlives this helper call, while the
        // log is shared by reference.
        state.AddListener(path, Unowned([&heard, name](const std::any& before, const std::any& after) {
                              heard += fmt::format("{}{}>{} ", name, any_cast<int>(before), any_cast<int>(after));
                          }));
    };
    listen("p", "a");
    listen("p.child", "child");
    // Listeners added from here on belong to the group, so stopping it silences b and leaves a.
    state.Listen("group");
    listen("p", "b");
    state.Set("p", 2);
    state.Stop("group");
    state.Set("p", 2);
    state.RemoveListener("p");
    state.Set("p", 3);
    // The first change reports 0 as the value before, although nothing was set. Setting 2 again
    // still notifies a, the child path hears nothing from its parent, and the 3 comes after the
    // last listener of "p" is gone.
    EXPECT_EQ(heard, "a0>2 b0>2 a2>2 ");
}

TEST(DataStateService, MirrorsValuesIntoTheStoreWithoutSaving)
{
    IDataStateService& service = DataStateService::Instance();
    Prefs::SetString("list", "[4]");
    // Nothing was set through the service, so this value comes out of the preferences.
    EXPECT_EQ(service.Get<vector<int>>("list"), vector{4});
    EXPECT_EQ(service.Get("k", 7), 7);
    service.Set("k", 8, false);
    EXPECT_EQ(service.Get("k", 7), 8);
    service.Set("a.flag", true);
    service.Remove("list");
    // Neither the default 7 nor the 8 set with false reached the store, and the removal took
    // "list" out of it. The boolean is stored as 1. Parsing and dumping evens out the spacing
    // before the comparison.
    EXPECT_EQ(nlohmann::json::parse(Preferences::ToJson()).dump(), R"({"a.flag":1})");
    EXPECT_EQ(Preferences::SaveCount(), 0);
}

TEST(FrameworkStatistics, TellsOfALevelOnlyWhenItChanges)
{
    statistics::StatisticsManager statistics;
    vector<int> levels;
    statistics.OnCurrentLevelChanged.Subscribe(Unowned([&](int level) { levels.push_back(level); }));
    // A new manager already stands at level 1, so this is no change: nobody is told and no key is
    // written.
    statistics.SetCurrentLevelNumber(1);
    EXPECT_FALSE(Prefs::HasKey("current_level_number"));
    statistics.SetCurrentLevelNumber(4);
    EXPECT_EQ(levels, vector{4});
    EXPECT_EQ(Prefs::GetInt("current_level_number"), 4);
}

TEST(BuildInfo, ADamagedDescriptionIsReadAgain)
{
    // The registered function shares this object, so the text can be repaired after the first
    // failure. The failure must not be remembered for the second read to succeed.
    const auto resource = std::make_shared<TextAsset>("[");
    Resources::Register("jenkins_build_info", [=] { return resource; });
    EXPECT_THROW(BuildInfo::GetInfoByKey("GitBranch"), FormatError);
    resource->text = R"({"GitBranch":"main"})";
    EXPECT_EQ(BuildInfo::GetInfoByKey("GitBranch"), "main");
    EXPECT_EQ(BuildInfo::GetInfoByKey("BuildNumber"), "");
}

TEST(AbTestPopupData, ComparesVersionsNumberByNumber)
{
    AbTestPopupData data;
    EXPECT_TRUE(data.IsShowGdprPopup());
    // 1.0 counts as reached but 1.0.0 does not, so a missing third number ranks below an explicit
    // 0.
    for (const auto& [target, isReached] : {std::pair("1.0", true), {"0.10", true}, {"1.0.0", false}}) {
        data.SetAttPopupTargetIosVersion(target);
        EXPECT_EQ(data.IsShowAttPopup(), isReached) << target;
    }
    for (const char* text : {"1", "1.", "1.x", "1.2.3.4.5"})
        EXPECT_THROW(data.SetAttPopupTargetIosVersion(text), FormatError) << text;
}

TEST(SerializableDictionary, IsRebuiltFromWhatWasAuthored)
{
    // Pairs are taken in order: b gets 1, a gets 2, and the second b replaces the 1 with 0 but
    // keeps the first place. The c has no value to go with it and is dropped.
    auto table = SerializableDictionary<char, int>::FromLists({'b', 'a', 'b', 'c'}, {1, 2, 0});
    EXPECT_EQ(table.Keys(), (vector{'b', 'a'}));
    EXPECT_EQ(table.Get('b', 9), 0);
    EXPECT_THROW(table['c'], KeyNotFoundError);
    EXPECT_THROW(table.Add('a', 5), ArgumentError);
    table.Add('d', 5);
    table.Remove('a');
    // The rebuild goes back to the stored lists, so the d added at run time disappears and the
    // removed a returns with 2.
    table.OnAfterDeserialize();
    EXPECT_EQ(table.Values(), (vector{0, 2}));

    // An editor's additions are authored, so they outlive a rebuild.
    table.AddStoredEntry('a', 4);
    table.AddStoredEntry('c', 7);
    table.OnAfterDeserialize();
    EXPECT_EQ(table.Keys(), (vector{'b', 'a', 'c'}));
    // The later entry for a replaces 2 with 4 without moving the key, and c now has a value and
    // appears last.
    EXPECT_EQ(table.Values(), (vector{0, 4, 7}));
}

// An empty marker that is only compared by its type.
struct Tunable {};
struct Trap {
    static FieldList<Trap> Fields()
    {
        return {{"damage", &Trap::damage, {.isPublic = false, .attributes = {typeid(Tunable)}}}};
    }
    int damage = 1;
};
// Combines the flags in a different way from its base: speed is marked but not serialised, id is
// serialised but unmarked, and the inherited damage is marked but not public.
struct Saw : Trap {
    static FieldList<Saw> Fields()
    {
        return WithBaseFields<Saw, Trap>(
            {{"speed", &Saw::speed, {.isSerialized = false, .attributes = {typeid(Tunable)}}}, {"id", &Saw::id}});
    }
    float speed = 2;
    int id = 0;
};

TEST(SerializeUtility, CarriesTheMarkedDifferencesToAnotherObject)
{
    Saw reference;
    Saw changed;
    changed.damage = 5;
    changed.id = 9;
    // Both damage and id differ, but only damage carries the marker, hence one difference.
    const vector<SerializedField> differences = SerializeUtility::DiffFields<Tunable>(reference, changed);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_TRUE(SerializeUtility::FindFields<Tunable>(changed).contains("speed")) << "marked, though not serialised";
    differences[0].ApplyValue(&reference);
    // The text does not fit a float, and applying it leaves speed at 2 without an exception.
    SerializedField{"speed", "\"fast\""}.ApplyValue(&reference);
    EXPECT_EQ(reference.damage, 5);
    // The non-public damage is left out of the JSON, and id is still 0 because its difference was
    // never carried over.
    EXPECT_EQ(Json::Serialize(reference), R"({"speed":2,"id":0})");
}

TEST(SerializedValues, ComeBackAsTheTypeTheyWereStoredAs)
{
    JSONSerializedValue stored;
    stored.SetValue(vector{1, 2});
    JSONSerializedValue loaded;
    // With both texts still empty the rebuild yields no value and does not fail.
    loaded.OnAfterDeserialize();
    EXPECT_FALSE(loaded.Value().has_value());
    loaded.json = stored.json;
    loaded.type = stored.type;
    loaded.OnAfterDeserialize();
    EXPECT_EQ(any_cast<vector<int>>(loaded.Value()), (vector{1, 2}));

    SerializedValue parameter = SerializedValue::Of(1.5f, "speed");
    EXPECT_EQ(any_cast<float>(parameter.Value()), 1.5f);
    // The type is fixed when the value is made, so an int is refused where a float was stored, and
    // a type without support is refused at once.
    EXPECT_THROW(parameter.SetValue(1), InvalidCastError);
    EXPECT_THROW(SerializedValue::Of(Vec4(0), "tint"), KeyNotFoundError);
}

} // namespace
} // namespace framework::core
