/*
 * Plays through the roulette wheel, the chests and the gallery, and checks the prizes, the
 * interstitials and the chosen looks, along with how prices compare to income. Most tests drive
 * the real screens with playtest commands and compare what the statistics say before and after.
 * Where an advertisement's outcome matters, PendingAds takes the place of the advertising manager
 * and holds each request until the test answers it. It has to be installed before the game starts.
 */
#include "framework/advertising/IAdvertisingManager.h"
#include "framework/core/services/Services.h"
#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/characters/skins/CharacterSkin.h"
#include "game/level/objects/car/Car.h"
#include "game/rewards/ProposalManager.h"
#include "game/rewards/chests/MultipleChestsScreen.h"
#include "game/rewards/chests/SingleChestScreen.h"
#include "game/rewards/roulette/RouletteScreen.h"
#include "game/rewards/roulette/SpinRouletteController.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/tuning/GameConfig.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/ui/MenusFixture.h"
#include "tests/support/PlaytestProcess.h"

#include <numeric>
#include <set>

namespace {

using namespace tests;
using namespace game::rewards;
using namespace framework::advertising;

/// The level's prisoner wears that skin's own body, and its car is that car's model.
void ExpectOnTheModels(CharacterSkinType skinType, CarSkinType carType)
{
    const level::LevelBase& level = *Game().Level()->CurrentLevel();
    const auto skin = ContentStorage::Instance().OriginalObjectByType<level::CharacterSkin>(skinType);
    const auto renderers = level.CharactersGroup()->Characters().front()->GetObject().GetAllInChildren<MeshRenderer>();
    // Exactly one renderer may show the skin's body: none means that the skin was not put on, two
    // that it was put on twice.
    EXPECT_EQ(std::ranges::count(renderers, skin->BodyMesh(), &MeshRenderer::SharedMesh), 1) << EnumName(skinType);
    EXPECT_EQ(level.GetObject().GetInChildren<level::Car>()->Model()->GetObject().SourceTemplate()->Name(),
              EnumName(carType));
}

/// Covers nothing, and answers only when told to. The real mediation ends every interstitial as skipped.
class PendingAds final : public IAdvertisingManager {
public:
    // The placements asked for, in order, whatever the kind of advertisement.
    std::vector<std::string> placements;
    // The callback of the latest request, which the next one replaces. The game waits until the
    // test calls it.
    AdResultCallback answer;

    /// Before start-up: the locator keeps the first manager that it is asked for.
    static PendingAds& Install()
    {
        Services::CreateServiceSingleton<IAdvertisingManager, PendingAds>(std::make_shared<PendingAds>());
        // The cast throws if the locator already held another manager, so a call that comes too
        // late fails here and not later in the test.
        return dynamic_cast<PendingAds&>(*Services::AdvertisingManager());
    }

    void TryShowAdByModule(AdModule, const std::string& placement, AdResultCallback callback) override
    {
        placements.push_back(placement);
        answer = std::move(callback);
    }

    void Initialize(const IAdvertisingManagerSettings&) override {}
    void TryHideAdByModule(AdModule, AdResultCallback) override {}
    // Says yes to every placement, so the game never skips a request for want of an advertisement.
    bool IsAdModuleByPlacementAvailable(AdModule, const std::string&) override { return true; }
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string&) override { return {}; }
    void LockAd(AdModule, const std::string&) override {}
    void UnlockAd(AdModule, const std::string&) override {}
    bool IsFullScreenAdShowing() const override { return false; }
    void CreateInactivityTimer(std::function<bool()>) override {}
    IAdvertisingService* FindService(std::type_index) const override { return nullptr; }
};

class RewardRules : public MenusFixture {
protected:
    static SpinRouletteController& Roulette() { return Game().Proposal()->GetSpinRouletteController(); }

    /// How many skins, cars and coin prizes a new pack holds.
    static std::array<std::ptrdiff_t, 3> DealPack()
    {
        const RewardPack pack = Roulette().Settings().GetRewardPack();
        // The pack holds pointers, so this finds a record dealt twice, while two different records
        // of equal value are fine.
        EXPECT_EQ(std::set(pack.begin(), pack.end()).size(), pack.size());
        const auto count = [&](RewardType type) { return std::ranges::count(pack, type, &RewardData::Type); };
        return {count(RewardType::CharacterSkin), count(RewardType::CarSkin), count(RewardType::Currency)};
    }

    template <class Screen>
    void ShowAlone(UiScreenType type, Callback<Screen*> initialize)
    {
        // The current screen is hidden and given a second to go before the next is shown, so the
        // commands that follow meet one screen only. The type has to be the one that belongs to
        // Screen.
        Ui().ScreenManager().HideCurrent();
        Play("wait 1");
        Ui().ScreenManager().Show<Screen>(type, initialize);
        Play("until screen " + EnumName(type));
    }
    void ShowChests(Callback<MultipleChestsScreen*> initialize) { ShowAlone(UiScreenType::MultipleChests, initialize); }
};

TEST_F(RewardRules, TheWheelIsAlwaysFullAndCoinsTakeThePlaceOfWhatIsOwned)
{
    using Counts = std::array<std::ptrdiff_t, 3>;
    StartAtLevel(7);
    // Skins, cars and coins in that order. The sum stays 8: the two cars become coins first, then
    // the two skins.
    EXPECT_EQ(DealPack(), (Counts{2, 2, 4}));
    Game().Shop()->CarsShop().UnlockAllItems();
    EXPECT_EQ(DealPack(), (Counts{2, 0, 6}));
    Game().Shop()->CharacterSkinsShop().UnlockAllItems();
    EXPECT_EQ(DealPack(), (Counts{0, 0, 8}));
}

TEST_F(RewardRules, TheWheelStopsWithThePaidPrizeUnderThePointer)
{
    StartAtLevel(7);
    // With every car and skin owned the wheel holds nothing but coins, which the cast to
    // CurrencyReward and the comparison of coin counts below rely on.
    Game().Shop()->CarsShop().UnlockAllItems();
    Game().Shop()->CharacterSkinsShop().UnlockAllItems();
    // The pack is stored before the screen opens, so the wheel shows this one and not a pack dealt
    // while cars and skins were still to be had.
    Roulette().SetLastRewardData(Roulette().Settings().GetRewardPack());
    Play("tap rouletteButton; until screen Roulette");
    const auto segments = Ui().ScreenManager().ActiveItem()->GetObject().GetAllInChildren<SpineRouletteElement>();
    const auto uprightness = [](const SpineRouletteElement* segment) {
        // The height of the segment's own upward direction: 1 when it stands upright under the
        // pointer, -1 at the bottom.
        return (segment->GetTransform().Rotation() * kUp).y;
    };

    for (int spin = 0; spin < 6; ++spin) {
        const int coins = GameStats().SoftCurrencyCount();
        // The first spin is free and the others go through a rewarded video, hence the longer
        // wait.
        Play(spin == 0 ? "tap freeSpinButton; wait 5" : "tap rewardedVideoButton; wait 15");
        const SpineRouletteElement* top = std::ranges::max(segments, {}, uprightness);
        // A difference of 1e-4 allows a tilt of about 0.8 degrees, far less than one of eight
        // segments.
        EXPECT_NEAR(uprightness(top), 1, 1e-4);
        EXPECT_EQ(GameStats().SoftCurrencyCount() - coins, dynamic_cast<CurrencyReward&>(*top->GetRewardData()).value);
    }
}

TEST_F(RewardRules, NineChestsGoOnFromTheirRecord)
{
    StartAtLevel(7);
    ShowChests([](MultipleChestsScreen* screen) { screen->Initialize(); });
    Play("tap chestButton 4; tap chestButton 0; wait 3");
    // Copied while the screen still exists, since the next call hides it and starts another from
    // this record.
    const auto data = static_cast<MultipleChestsScreen*>(Ui().ScreenManager().ActiveItem())->DataCopy();
    const JsonValue texts = session.Do("state")["texts"];

    ShowChests({this, [data](MultipleChestsScreen* screen) { screen->Initialize(data); }});
    EXPECT_EQ(session.Do("state")["texts"], texts);
    const int coins = GameStats().SoftCurrencyCount();
    // Chest 4 was opened before the record was taken, so tapping it again must pay nothing.
    Play("tap chestButton 4; wait 3");
    EXPECT_EQ(GameStats().SoftCurrencyCount(), coins);
    // Two chests are already open and this is the third, after which the screen offers to go on.
    Play("tap chestButton 1; until button continueButton 3");
}

TEST_F(RewardRules, AnInterstitialThatSucceedsOpensAChestWithoutAKeyAndSparesTheClosingOne)
{
    PendingAds& ads = PendingAds::Install();
    StartAtLevel(7);
    GameStats().AddGameplayKeys(2);
    // The record gives no keys, and all eight coin prizes are 40, so the sum checked below is the
    // same whichever is drawn.
    const MultipleChestsData keyless{.availableCoinRewards = std::vector(8, 40)};
    ShowChests({this, [keyless](MultipleChestsScreen* screen) { screen->Initialize(keyless); }});

    Play("tap chestButton");
    ads.answer(AdActionResultType::Success);
    EXPECT_FALSE(CanPress("continueButton")) << "while the chest opens";
    Play("wait 3; tap continueButton");
    EXPECT_EQ(GameStats().SoftCurrencyCount(), 40);
    // The two keys collected in the level are left alone, as the interstitial paid for the chest.
    EXPECT_EQ(GameStats().GameplayKeys(), 2);
    // A single request in all: tapping the continue button did not ask for another interstitial.
    EXPECT_EQ(ads.placements, std::vector<std::string>{"9ChestInterstitial"});
}

TEST_F(RewardRules, TheWheelAndTheSingleChestAreDeafWhileTheirClosingInterstitialIsPending)
{
    PendingAds& ads = PendingAds::Install();
    StartAtLevel(7);
    Play("tap rouletteButton");
    // The wheel's button asks for an interstitial of its own, and the screen opens once that is
    // answered, even by a skip.
    ads.answer(AdActionResultType::Skip);
    Play("until screen Roulette; tap closeButton; wait 1");
    EXPECT_FALSE(CanPress("freeSpinButton"));
    EXPECT_FALSE(CanPress("closeButton"));
    // A failed advertisement must let the player out as well, or the screen would stay deaf for
    // good.
    ads.answer(AdActionResultType::Error);
    Play("until screen Start");

    ShowAlone<SingleChestScreen>(UiScreenType::SingleChest,
                                 [](SingleChestScreen* screen) { screen->Initialize(true); });
    Play("tap noThanksButton; wait 1");
    EXPECT_FALSE(CanPress("freeOpenButton"));
    EXPECT_FALSE(CanPress("noThanksButton"));
}

TEST_F(RewardRules, TheSkinAndCarChosenInTheGalleryShowInThisLevelAndTheNext)
{
    StartAtLevel(7);
    OweStars();
    // Opens the skins, picks one, goes to the cars, picks one and closes. Each button is awaited
    // before it is tapped, with half a second on either side for the screens to settle.
    for (const char* button : {"skinsCollectionButton", "mainButton", "carsButton", "mainButton", "closeButton"})
        Play(fmt::format("wait 0.5; until button {0}; wait 0.5; tap {0}", button));
    Play("until screen Start");
    ExpectOnTheModels(CharacterSkinType::MaskedPrisoner, CarSkinType::SmallTruck);
    // The choice has to survive the building of a new level, not just change the models already
    // standing there.
    Play("solve; next");
    ExpectOnTheModels(CharacterSkinType::MaskedPrisoner, CarSkinType::SmallTruck);
}

TEST(RewardsAfterARestart, TheSkinAndCarChosenInTheGalleryAreOnTheModels)
{
    // Neither the defaults nor the starting gifts, which the first run puts on.
    const JsonValue saved{{"current_level", 7},
                          {"was_rated", 1},
                          {"was_roulette_shown_first_time", 1},
                          {"opened_character_skins", "[32,33]"},
                          {"opened_car_skins", "[1,11]"}};
    // Written before either run starts, so the first one begins with two skins and two cars open.
    Files::WriteAtomically(Files::DataFolder() / "preferences.json", saved.dump());
    {
        PlaytestProcess firstRun;
        firstRun.Do("next");
        // Index 1 is the second item of a list, so the gallery has to change both choices.
        for (const std::string tap : {"skinsCollectionButton", "mainButton 1", "carsButton", "mainButton 1"}) {
            // Waits for the name without its index: "mainButton 1" gives "mainButton". A name
            // without a space is kept whole, as find then returns npos.
            firstRun.Do("until button " + tap.substr(0, tap.find(' ')));
            firstRun.Do("wait 0.5");
            firstRun.Do("tap " + tap);
            firstRun.Do("wait 0.5");
        }
    }

    // The first process has ended with the block above, so this run reads what it left in the
    // shared data folder.
    tools::Session secondRun({.dataFolder = Files::DataFolder()});
    secondRun.Do("next");
    ExpectOnTheModels(CharacterSkinType::Alien, CarSkinType::Taxi);
}

TEST_F(RewardRules, FourLevelsWithoutAVideoPayForATypicalCheapItem)
{
    // Three keys take about six levels. Pickups and the wheel come on top.
    constexpr int kLevels = 4;
    constexpr int kLevelsForThreeKeys = 6;
    Start();
    const GameConfig& config = GameConfig::Instance();
    const std::vector<int>& prizes = config.ChestsCoinPrizes();
    // The average prize times three, in whole coins. The multiplication comes before the division
    // so that less is rounded away.
    const int threeChests = 3 * std::reduce(prizes.begin(), prizes.end()) / static_cast<int>(prizes.size());
    const int wins = kLevels * config.GetLevelReward(level::LevelCategoryType::Common);

    const ShopManager& shop = *Game().Shop();
    EXPECT_GE(wins, shop.CharacterSkinsShop().GetItemPrice(shop.CharacterSkinsShop().FirstSlotFirstItem())->count);
    // Four levels earn four sixths of a round of three chests. Multiplying first matters here: an
    // average prize of 40 gives 120 * 4 / 6 = 80, whereas 4 / 6 by itself would be 0 in whole
    // numbers.
    EXPECT_GE(wins + threeChests * kLevels / kLevelsForThreeKeys,
              shop.CarsShop().GetItemPrice(shop.CarsShop().FirstSlotFirstItem())->count);
}

} // namespace
