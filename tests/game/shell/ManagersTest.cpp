/*
 * Drives the started game through its session and checks what the managers report about ads, saved
 * values, sounds, haptics and scenes. Hub and PlayerState are two names for one fixture, so their
 * tests differ in subject and not in set-up, while Sounds adds a sound manager of its own. Many
 * checks follow one pattern: a listener collects events in a local list, the session moves frames
 * or seconds on, and the list is compared whole, so that an extra, missing or reordered event
 * fails too. Player values are also written straight into Preferences, past GameStats(), to
 * imitate a damaged save.
 */
#include "content/catalogue/Catalogue.h"
#include "framework/advertising/AdvertisingManager.h"
#include "framework/core/Errors.h"
#include "game/builder/BuilderTypes.h"
#include "game/level/LevelsOrderManager.h"
#include "game/shell/ads/AdvertisingNecessaryInfo.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/feedback/AudioSourceWrapper.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/GameManager.h"
#include "game/shell/scenes/SecondaryScenesManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/state/StatisticsManager.h"
#include "game/ui/UiScreenType.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "tests/support/StartedGame.h"

#include <nlohmann/json.hpp>

using namespace game;
using namespace framework::advertising;

namespace {

using Hub = tests::StartedGame;

TEST_F(Hub, GivesEveryManagerAndAlwaysTheSameOne)
{
    Start();
    auto& hub = dynamic_cast<GameManager&>(Game());
    for (const SimpleManagerType type : EnumValues<SimpleManagerType>()) {
        const auto* manager = hub.GetSimpleManager<SimpleManager>(type);
        EXPECT_EQ(manager != nullptr, type != SimpleManagerType::None) << EnumName(type);
        EXPECT_EQ(hub.GetSimpleManager<SimpleManager>(type), manager);
    }
    // The sounds manager exists, but asking for it as another type gives null and not a wrongly
    // cast pointer.
    EXPECT_EQ(hub.GetSimpleManager<TapticManager>(SimpleManagerType::Sounds), nullptr);
}

// Counts the main loop's passes, and as a Trackable also serves as the owner of the pause
// subscription.
struct FrameCounter : Trackable, IUpdatable {
    void CustomUpdate(float) override { ++frames; }
    int frames = 0;
};

TEST_F(Hub, AFullScreenAdStopsTimeAndTheMainLoopUntilItHides)
{
    Start();
    FrameCounter counter;
    Updater::Instance().Register(&counter);
    std::vector<bool> pauses;
    GameManager::OnGamePaused.Subscribe(&counter, [&](bool isPaused) { pauses.push_back(isPaused); });
    IAdvertisingManager& ads = *AdvertisingManager::Instance();

    // Neither a banner that shows nor an interstitial that fails to show may pause the game.
    ads.OnAdShow.Raise(AdModule::Banner, AdActionResultType::Success);
    ads.OnAdShow.Raise(AdModule::Interstitial, AdActionResultType::Error);
    EXPECT_FALSE(Game().IsGamePaused());

    ads.OnAdShow.Raise(AdModule::RewardedVideo, AdActionResultType::Success);
    // Pausing is a state and not a count: this second pause adds no event to the list, and the
    // single hide further down is enough to resume.
    Game().PauseGame(true);
    // Hiding a banner must not end the pause that the video began.
    ads.OnAdHide.Raise(AdModule::Banner, AdActionResultType::Success);
    session.RunSeconds(0.1f);
    EXPECT_EQ(counter.frames, 0);
    EXPECT_EQ(Time::Scale(), 0);

    // A skipped video has to resume the game as a finished one would, or the player would be left
    // in a frozen game.
    ads.OnAdHide.Raise(AdModule::RewardedVideo, AdActionResultType::Skip);
    session.RunFrame();
    EXPECT_EQ(counter.frames, 1);
    EXPECT_EQ(pauses, (std::vector{true, false}));
}

using PlayerState = tests::StartedGame;

TEST_F(PlayerState, CoinsHaveNoFloorAndShareOneChimeWhileKeysStopAtZero)
{
    Start();
    std::vector<int> coins, keys;
    Trackable listener;
    GameStatistics::OnSoftCurrencyCountChanged.Subscribe(&listener, [&](int count) { coins.push_back(count); });
    GameStatistics::OnGameplayKeysCountChanged.Subscribe(&listener, [&](int count) { keys.push_back(count); });
    // The count runs over the whole list, which still holds the first chime when the second is
    // expected, hence 1 and then 2.
    const auto chimes = [this] {
        const auto sounds = session.Do("sounds")["sounds"];
        return std::count(sounds.begin(), sounds.end(), "coins_collect");
    };

    GameStats().AddSoftCurrency(10, false);
    GameStats().AddSoftCurrency(20, false);
    // Zero and negative amounts raise no event, so the list goes 10, 10 + 20 = 30, 30 - 50 = -20,
    // with nothing in it for the 0 and the -5.
    GameStats().AddSoftCurrency(0, false);
    GameStats().TakeSoftCurrency(-5);
    GameStats().TakeSoftCurrency(50);
    EXPECT_EQ(coins, (std::vector{10, 30, -20}));
    EXPECT_EQ(chimes(), 1);
    // The first two adds came in the same moment and shared a chime; three seconds later a new add
    // gets its own.
    session.RunSeconds(3);
    GameStats().AddSoftCurrency(1, false);
    EXPECT_EQ(chimes(), 2);

    GameStats().AddGameplayKeys(3);
    // Unlike coins, keys are held at the floor: 3 - 5 gives 0 and not -2.
    GameStats().TakeGameplayKeys(5);
    EXPECT_EQ(keys, (std::vector{3, 0}));
}

TEST_F(PlayerState, KeepsItsStoredFormsAndMendsAMissingCar)
{
    Start();
    // Locations are stored by name but proposals by number, in the order given. Saves depend on
    // both forms, so renaming a location or renumbering a proposal would make old saves
    // unreadable.
    GameStats().SetBuilderBuildingsSkins({{builder::LocationType::Beach, {0, 2}}});
    GameStats().SetRequiredProposals({rewards::ProposalType::MultipleChests, rewards::ProposalType::RvSingleChest});
    EXPECT_TRUE(GameStats().BuilderDecorationStages().empty());
    EXPECT_EQ(Preferences::GetString("builder_buildings_skins"), R"({"Beach":[0,2]})");
    EXPECT_EQ(Preferences::GetString("required_proposals"), "[2,1]");
    EXPECT_EQ(Preferences::GetString("builder_decoration_stages"), "{}");

    // The read itself repairs the save: it answers with the default car and writes that car's
    // number, 1, back over the 0.
    Preferences::SetInt("current_car_skin_type", 0);
    EXPECT_EQ(GameStats().CurrentCarSkinType(), rewards::CarSkinType::SmallTruck);
    EXPECT_EQ(Preferences::GetInt("current_car_skin_type"), 1);
}

TEST_F(PlayerState, ANumberThatNamesNothingReadsAsTheDefault)
{
    using namespace rewards;
    Start();
    // A value below, above or beside the known numbers must not be cast to an enumerator that does
    // not exist.
    for (const int damage : {0, -7, 999}) {
        for (const char* key : {"current_car_skin_type", "current_character_skin_type", "current_shop_type"})
            Preferences::SetInt(key, damage);
        EXPECT_EQ(GameStats().CurrentCarSkinType(), CarSkinType::SmallTruck) << damage;
        EXPECT_EQ(GameStats().CurrentCharacterSkinType(), CharacterSkinType::MaskedPrisoner) << damage;
        EXPECT_EQ(GameStats().CurrentShopType(), ProductsType::None) << damage;
    }
    // A list is mended entry by entry: 999 and -7 are dropped, and the valid 2 is kept.
    Preferences::SetString("required_proposals", "[999,2,-7]");
    EXPECT_EQ(GameStats().RequiredProposals(), std::vector{ProposalType::MultipleChests});
}

TEST_F(PlayerState, AMovementValueThatNoSliderCouldSetReadsAsTheDefault)
{
    Start();
    // Values out of range are replaced by the default and not moved to the nearest bound, so too
    // small, negative and huge inputs all read as the same 130 and 3.
    for (const float damage : {0.5f, -7.f, 1e30f}) {
        GameStats().SetCharacterMovementForce(damage);
        GameStats().SetCharacterGravityScale(damage);
        EXPECT_EQ(GameStats().CharacterMovementForce(), 130) << damage;
        EXPECT_EQ(GameStats().CharacterGravityScale(), 3) << damage;
    }
}

TEST_F(PlayerState, ALevelWonOnTheLargestCountsADamagedSaveCanHoldStillCountsOn)
{
    Start();
    // One more win on top of this value would overflow a signed int, which is undefined behaviour
    // in C++.
    constexpr int kLargest = std::numeric_limits<int>::max();
    for (const char* key : {"current_level", "completed_common_levels_count", "completed_bonus_levels_count",
                            "completed_shop_levels_count"})
        Preferences::SetInt(key, kLargest);
    const auto completed = [](level::LevelCategoryType category) {
        using enum level::LevelCategoryType;
        return category == Common  ? GameStats().CompletedCommonLevelsCount()
               : category == Bonus ? GameStats().CompletedBonusLevelsCount()
                                   : GameStats().CompletedShopLevelsCount();
    };
    // The category is read before the level is completed, because completion moves on to the next
    // level, which may be of another category and so another counter.
    const level::LevelCategoryType category = Game().LevelsOrder()->OrderedLevelCategory();
    Game().LevelsOrder()->CompleteCurrentLevel();
    // The exact number is left open; it is enough that the counter neither turned negative nor
    // fell back to the beginning.
    EXPECT_GT(GameStats().CurrentLevel(), 1);
    EXPECT_GT(completed(category), 1) << EnumName(category);
}

TEST_F(PlayerState, CoinsStopAtTheEndsOfTheirRangeRatherThanWrapAround)
{
    Start();
    constexpr int kLargest = std::numeric_limits<int>::max();
    GameStats().AddSoftCurrency(kLargest, false);
    GameStats().AddSoftCurrency(kLargest, false);
    // The stored and the reported balance differ on purpose here: storage holds the full int,
    // while the getter caps what it returns at 100,000,000.
    EXPECT_EQ(GameStats().SoftCurrencyCount(), 100'000'000) << "as read back";
    EXPECT_EQ(Preferences::GetInt("soft_currency_count"), kLargest);

    // The expected minimum fits takes that start from the balance as read back: 100,000,000 -
    // 2,147,483,647 = -2,047,483,647, and the second take passes the end of the range and stops
    // there. Starting from the stored value would give 0 and then -2,147,483,647, one short of the
    // minimum.
    GameStats().TakeSoftCurrency(kLargest);
    GameStats().TakeSoftCurrency(kLargest);
    EXPECT_EQ(Preferences::GetInt("soft_currency_count"), std::numeric_limits<int>::min());
}

/// A manager of its own, so that the game's music does not count towards the cap.
class Sounds : public tests::StartedGame {
protected:
    void SetUp() override
    {
        Start();
        // The inner Add runs first, as it is an argument of the outer one, so the audio source is
        // already on the object when its wrapper is made.
        const TemplatePtr player = MakeTemplate(
            "Player", [](SceneObject& root) { root.Add<AudioSourceWrapper>({.source = &root.Add<AudioSource>()}); });
        // The small numbers keep the tests short: three sounds fill the manager, and a second
        // Diging_loop already exceeds that key's own limit.
        sounds = &SceneObject::Create("Sounds").Add<SoundsManager>(
            {.audioSourceWrapperPrefab = player, .maxSoundsCount = 3, .soundsLimiter = {{SoundsKeys::Diging_loop, 1}}});
        // This manager is not made by the hub, so the fixture has to initialise it before the
        // first Play.
        sounds->Initialize();
    }

    // Starts a sound whose end adds its letter to finished, which thus records which sounds ended
    // and in what order. The handle is false when nothing was started.
    SoundHandle Play(char name, const char* key = SoundsKeys::fan_loop)
    {
        return sounds->Play(key, {this, [this, name] { finished += name; }});
    }

    Ref<SoundsManager> sounds;
    std::string finished;
};

TEST_F(Sounds, TheCapEvictsTheNewest)
{
    // With room for three, a, b and c fit; d pushes out c, and e pushes out d, which leaves a, b
    // and e. The evicted sounds still returned valid handles when they started.
    for (const char name : std::string("abcde"))
        EXPECT_TRUE(Play(name));
    // An eviction is reported in the next frame and not inside Play, whereas StopAllSounds below
    // reports before it returns.
    EXPECT_EQ(finished, "");
    session.RunFrame();
    EXPECT_EQ(finished, "cd");
    sounds->StopAllSounds();
    EXPECT_EQ(finished, "cdabe");
}

TEST_F(Sounds, AKeyWithALimitReplacesOnlyItsOwnSound)
{
    Play('a', SoundsKeys::Diging_loop);
    Play('b');
    // The limit of one makes c replace a, although b is newer; the general cap of three is not
    // exceeded.
    Play('c', SoundsKeys::Diging_loop);
    session.RunFrame();
    EXPECT_EQ(finished, "a");
}

TEST_F(Sounds, AHandleNamesOnePlaybackWhichIsReleasedOnce)
{
    const SoundHandle first = Play('a');
    const AudioSourceWrapper* player = first.Get();
    EXPECT_TRUE(sounds->Stop(first));
    // Stopping again is harmless while the player has not been given to another sound, and a's end
    // is still recorded once.
    EXPECT_TRUE(sounds->Stop(first));
    sounds->StopAllSounds();

    const SoundHandle second = Play('b');
    // The rest of the test means something only if the same player is reused; with a different
    // one, the old handle could not hit the new sound anyway.
    ASSERT_EQ(second.Get(), player);
    // The old handle points at a player that now plays b, so it must be refused, or a late Stop
    // would silence somebody else's sound.
    EXPECT_FALSE(sounds->Stop(first));
    session.RunSeconds(5);
    EXPECT_TRUE(second);
    EXPECT_EQ(finished, "a");
}

TEST_F(Sounds, OneThatEndsWithinASingleFrameIsStillRemoved)
{
    Play('a', SoundsKeys::click_ui);
    // One long frame in which the click both starts and ends, so no frame ever sees it playing;
    // the manager must still notice that it is over.
    Engine::RunFrame(2);
    session.RunFrame();
    EXPECT_EQ(finished, "a");
}

TEST_F(Sounds, APauseHoldsThemAndRefusesNewOnes)
{
    Play('a', SoundsKeys::click_ui);
    Game().PauseGame(true);
    // A sound refused during a pause is dropped and not queued: b never appears in finished.
    EXPECT_FALSE(Play('b'));
    session.RunSeconds(2);
    Game().PauseGame(false);
    // The two paused seconds do not count towards the click's length, so it is still unfinished on
    // the first frame after the pause.
    session.RunFrame();
    EXPECT_EQ(finished, "");
    session.RunSeconds(2);
    EXPECT_EQ(finished, "a");

    sounds->ToogleSoundAvailability(false);
    EXPECT_FALSE(Play('c'));
}

TEST_F(Sounds, AnUnknownKeyOrABrokenRecordPlaysNothing)
{
    // The key is known here but its loader yields null; like an unknown key, that must end in an
    // empty handle and not in an exception.
    Resources::Register("Sounds/night_bat_flying", [] { return nullptr; });
    EXPECT_FALSE(Play('a', "no_such_sound"));
    EXPECT_FALSE(Play('b', SoundsKeys::night_bat_flying));
}

TEST_F(Hub, HapticsKeepTheirDistanceAndObeyTheSwitch)
{
    Start();
    std::vector<HapticPattern> felt;
    Trackable listener;
    Haptics::OnPlay.Subscribe(&listener, [&](HapticPattern pattern) { felt.push_back(pattern); });

    TapticManager& taptic = *Game().Taptic();
    taptic.Play(TapticType::ChestCoins);
    // These two follow the first haptic without a gap and are swallowed; 0.2 seconds later the
    // distance is long enough again.
    taptic.Play(TapticType::BombExplode);
    taptic.Play(TapticType::CharacterDie);
    session.RunSeconds(0.2f);
    taptic.ToogleTapticAvailability(false);
    taptic.Play(TapticType::CharacterDie);
    taptic.ToogleTapticAvailability(true);
    // The haptic refused while the switch was off must not start a new waiting time, or this one
    // would be lost.
    taptic.Play(TapticType::CharacterAdd);
    EXPECT_EQ(felt, (std::vector{HapticPattern::HeavyImpact, HapticPattern::Success}));
}

TEST_F(Hub, ASecondarySceneLoadsOnceAndIsGoneWhenItsHideReports)
{
    Start();
    Scenes::Register("CompleteCommon", [](SceneObject&) {});
    SecondaryScenesManager& scenes = *Game().SecondaryScenes();
    std::vector<size_t> sceneCounts;
    // Records how many scenes are loaded at the moment of each report, which shows whether the
    // work was done before the callback ran.
    const Callback<> note(this, [&] { sceneCounts.push_back(Scenes::Loaded().size()); });
    const size_t before = Scenes::Loaded().size();

    for (const bool shouldFade : {false, true}) {
        sceneCounts.clear();
        // With nothing to hide, the report comes at once, while the load that follows needs time;
        // that is why exactly one entry is expected before any frame runs.
        scenes.HideCurrentScene(note, shouldFade);
        scenes.ShowScene(CommonSceneType::CompleteCommon, note, shouldFade);
        EXPECT_EQ(sceneCounts.size(), 1);
        session.RunSeconds(2);
        // Showing the scene that is already shown reports back but loads no second copy, so the
        // count stays at before + 1.
        scenes.ShowScene(CommonSceneType::CompleteCommon, note, shouldFade);
        scenes.HideCurrentScene(note, shouldFade);
        session.RunSeconds(2);
        EXPECT_EQ(sceneCounts, (std::vector{before, before + 1, before + 1, before}));
    }
}

/// A manager that asks the hub for itself while it initialises.
struct SelfSeekingManager : SimpleManager {
    // The hub builds this manager from a template, so the test has no instance to hand values to;
    // hub must be set before the manager is requested.
    static inline GameManager* hub = nullptr;
    static inline std::vector<std::string> answers;

    void Initialize() override
    {
        SimpleManager::Initialize();
        try {
            // This runs while the hub's own call for the same type is still in progress. Building
            // another instance here would initialise it too and repeat without end.
            hub->GetSimpleManager<SimpleManager>(SimpleManagerType::RateUs);
            answers.push_back("answered");
        } catch (const InvalidOperationError&) {
            answers.push_back("refused");
        }
    }
};

TEST_F(Hub, AManagerThatAsksForItselfWhileItStartsIsRefusedAndMadeOnce)
{
    content::Catalogue::ReplaceRecord(SimpleManagerType::RateUs, [] {
        return MakeTemplate("RateUs", [](SceneObject& root) { root.Add<SelfSeekingManager>(); });
    });
    auto& hub = SceneObject::Create("Hub").Add<GameManager>(GameManager::Setup{});
    SelfSeekingManager::hub = &hub;
    auto* manager = hub.GetSimpleManager<SelfSeekingManager>(SimpleManagerType::RateUs);
    ASSERT_NE(manager, nullptr);
    // The manager stays usable after the refusal, and this second request does not initialise it
    // again, hence the single answer.
    EXPECT_EQ(hub.GetSimpleManager<SelfSeekingManager>(SimpleManagerType::RateUs), manager);
    EXPECT_EQ(SelfSeekingManager::answers, std::vector<std::string>{"refused"});
}

TEST_F(Hub, BeforeThePlayerStateExistsTheAdsSeeLevelZeroAndNoMatches)
{
    session.RunSeconds(1);
    // Without this check the zeros below could simply be those of a new player whose state already
    // exists.
    ASSERT_EQ(FindGameStats(), nullptr) << "start-up waits for consent";
    AdvertisingNecessaryInfo& facts = AdvertisingNecessaryInfo::Instance();
    EXPECT_EQ(facts.CurrentPlayerLevel(), 0);
    EXPECT_EQ(facts.MatchesCountSinceAppStart(), 0);
}

TEST_F(Hub, TheCatalogueSelectsItsStorageByTheExactTypeOfTheKey)
{
    const ContentStorage& content = ContentStorage::Instance();
    EXPECT_TRUE(content.OriginalObjectByType(level::LocationType::Prison));
    EXPECT_FALSE(content.PrefabByType(level::LocationType::Prison)) << "a record is no template";
    // Two enums are called LocationType; the lookup has to tell them apart by type and not by name
    // or number.
    EXPECT_FALSE(content.OriginalObjectByType(builder::LocationType::CharactersHouse));
    EXPECT_FALSE(content.IconByType(ui::UiScreenType::Start));
    EXPECT_FALSE(content.SceneByType(ui::UiScreenType::Builder));

    const SpritePtr first = content.IconByType(CommonIconType::SoftCurrencyLarge);
    const SpritePtr second = content.IconByType(CommonIconType::SoftCurrencyLarge);
    ASSERT_TRUE(first && second);
    // Each request makes a new sprite object, but the texture behind it is shared, so sprites must
    // not be compared by address to see whether two icons are the same.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->texture, second->texture);
}

} // namespace
