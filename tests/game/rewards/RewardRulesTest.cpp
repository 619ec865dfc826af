#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/characters/skins/CharacterSkinChanger.h"
#include "game/level/objects/car/Car.h"
#include "game/rewards/ProposalManager.h"
#include "game/rewards/chests/MultipleChestsScreen.h"
#include "game/rewards/roulette/RouletteScreen.h"
#include "game/rewards/roulette/SpinRouletteController.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/tuning/GameConfig.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/ui/MenusFixture.h"

#include <numeric>
#include <set>

namespace {

using namespace tests;
using namespace game::rewards;

class RewardRules : public MenusFixture {
protected:
    static SpinRouletteController& Roulette() { return Game().Proposal()->GetSpinRouletteController(); }

    /// How many skins, cars and coin prizes a new pack holds.
    static std::array<std::ptrdiff_t, 3> DealPack()
    {
        const RewardPack pack = Roulette().Settings().GetRewardPack();
        EXPECT_EQ(std::set(pack.begin(), pack.end()).size(), pack.size());
        const auto count = [&](RewardType type) { return std::ranges::count(pack, type, &RewardData::Type); };
        return {count(RewardType::CharacterSkin), count(RewardType::CarSkin), count(RewardType::Currency)};
    }

    void ShowChests(Callback<MultipleChestsScreen*> initialize)
    {
        Ui().ScreenManager().HideCurrent();
        Play("wait 1");
        Ui().ScreenManager().Show<MultipleChestsScreen>(UiScreenType::MultipleChests, initialize);
        Play("until screen MultipleChests");
    }
};

TEST_F(RewardRules, TheWheelIsAlwaysFullAndCoinsTakeThePlaceOfWhatIsOwned)
{
    using Counts = std::array<std::ptrdiff_t, 3>;
    StartAtLevel(7);
    EXPECT_EQ(DealPack(), (Counts{2, 2, 4}));
    Game().Shop()->CarsShop().UnlockAllItems();
    EXPECT_EQ(DealPack(), (Counts{2, 0, 6}));
    Game().Shop()->CharacterSkinsShop().UnlockAllItems();
    EXPECT_EQ(DealPack(), (Counts{0, 0, 8}));
}

TEST_F(RewardRules, TheWheelStopsWithThePaidPrizeUnderThePointer)
{
    StartAtLevel(7);
    Game().Shop()->CarsShop().UnlockAllItems();
    Game().Shop()->CharacterSkinsShop().UnlockAllItems();
    Roulette().SetLastRewardData(Roulette().Settings().GetRewardPack());
    Play("tap rouletteButton; until screen Roulette");
    const auto segments = Ui().ScreenManager().ActiveItem()->GetObject().GetAllInChildren<SpineRouletteElement>();
    const auto uprightness = [](const SpineRouletteElement* segment) {
        return (segment->GetTransform().Rotation() * kUp).y;
    };

    for (int spin = 0; spin < 6; ++spin) {
        const int coins = GameStats().SoftCurrencyCount();
        Play(spin == 0 ? "tap freeSpinButton; wait 5" : "tap rewardedVideoButton; wait 15");
        const SpineRouletteElement* top = std::ranges::max(segments, {}, uprightness);
        EXPECT_NEAR(uprightness(top), 1, 1e-4);
        EXPECT_EQ(GameStats().SoftCurrencyCount() - coins, dynamic_cast<CurrencyReward&>(*top->GetRewardData()).value);
    }
}

TEST_F(RewardRules, NineChestsGoOnFromTheirRecord)
{
    StartAtLevel(7);
    ShowChests([](MultipleChestsScreen* screen) { screen->Initialize(); });
    Play("tap chestButton 4; tap chestButton 0; wait 3");
    const auto data = static_cast<MultipleChestsScreen*>(Ui().ScreenManager().ActiveItem())->DataCopy();
    const JsonValue texts = session.Do("state")["texts"];

    ShowChests({this, [data](MultipleChestsScreen* screen) { screen->Initialize(data); }});
    EXPECT_EQ(session.Do("state")["texts"], texts);
    const int coins = GameStats().SoftCurrencyCount();
    Play("tap chestButton 4; wait 3");
    EXPECT_EQ(GameStats().SoftCurrencyCount(), coins);
    Play("tap chestButton 1; until button continueButton 3");
}

TEST_F(RewardRules, TheSkinAndCarChosenInTheGalleryShowInThisLevelAndTheNext)
{
    const auto expectChosen = [] {
        const SceneObject& level = Game().Level()->CurrentLevel()->GetObject();
        EXPECT_EQ(level.GetInChildren<level::CharacterSkinChanger>()->CurrentSkin(), CharacterSkinType::MaskedPrisoner);
        EXPECT_TRUE(level.GetInChildren<level::Car>()->Model()->Name().starts_with("SmallTruck"));
    };
    StartAtLevel(7);
    OweStars();
    for (const char* button : {"skinsCollectionButton", "mainButton", "carsButton", "mainButton", "closeButton"})
        Play(fmt::format("wait 0.5; until button {0}; wait 0.5; tap {0}", button));
    Play("until screen Start");
    expectChosen();
    Play("solve; next");
    expectChosen();
}

TEST_F(RewardRules, FourLevelsWithoutAVideoPayForATypicalCheapItem)
{
    // Three keys take about six levels. Pickups and the wheel come on top.
    constexpr int kLevels = 4;
    constexpr int kLevelsForThreeKeys = 6;
    Start();
    const GameConfig& config = GameConfig::Instance();
    const std::vector<int>& prizes = config.ChestsCoinPrizes();
    const int threeChests = 3 * std::reduce(prizes.begin(), prizes.end()) / static_cast<int>(prizes.size());
    const int wins = kLevels * config.GetLevelReward(level::LevelCategoryType::Common);

    const ShopManager& shop = *Game().Shop();
    EXPECT_GE(wins, shop.CharacterSkinsShop().GetItemPrice(shop.CharacterSkinsShop().FirstSlotFirstItem())->count);
    EXPECT_GE(wins + threeChests * kLevels / kLevelsForThreeKeys,
              shop.CarsShop().GetItemPrice(shop.CarsShop().FirstSlotFirstItem())->count);
}

} // namespace
