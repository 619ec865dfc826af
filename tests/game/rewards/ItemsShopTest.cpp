/*
 * Checks the car and skin shops, the choice of the best chest gift, and how reward records are
 * stored and drawn. The shop tests work on a started game and change what is owned, either through
 * the shop's own callbacks or by writing the opened list directly. What they read back comes from
 * the game statistics, the preferences or a freshly generated offer. Since buying opens and
 * selects an item, the order of the steps within a test matters.
 */
#include "game/rewards/chests/ChestsManager.h"
#include "game/rewards/model/RewardDataUtility.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/storage/Preferences.h"
#include "tests/support/StartedGame.h"

using namespace game;
using namespace game::rewards;

namespace {

class ItemsShop : public tests::StartedGame {
protected:
    void SetUp() override { Start(); }

    static CarsShopManager& Cars() { return Game().Shop()->CarsShop(); }
    static CharacterSkinsShopManager& Skins() { return Game().Shop()->CharacterSkinsShop(); }

    static void OpenAllCarsBut(const std::vector<CarSkinType>& closed)
    {
        // Starts from the full list and replaces what was open before, so a case does not depend
        // on the purchases of the one before it.
        std::vector<CarSkinType> opened = Cars().AvailableItems();
        for (const CarSkinType car : closed)
            std::erase(opened, car);
        Cars().SetOpenedItems(opened);
    }

    /// What buying each of the three cards would give; None for one that sells no car.
    static std::vector<CarSkinType> OfferedCars()
    {
        std::vector<CarSkinType> cars;
        // The three cards are generated together before the first purchase, so buying one does not
        // change what the others offer.
        for (const ShopItemData& offer : Cars().GenerateItemsData()) {
            offer.successCallback();
            // Buying a car also selects it, so the current car tells which one the card sold. It
            // must be read before the next card's purchase.
            cars.push_back(offer.successCallback ? GameStats().CurrentCarSkinType() : CarSkinType::None);
        }
        return cars;
    }
};

TEST_F(ItemsShop, OffersTheFirstItemsAndThenBorrowsBetweenTheCoinSlots)
{
    using enum CarSkinType;
    EXPECT_EQ(OfferedCars(), (std::vector{Taxi, Ambulance, YellowBus}));
    // The three bought cars are added behind the two already open, in the order of the cards; 11
    // is the Taxi.
    EXPECT_EQ(Preferences::GetString("opened_car_skins"), "[1,15,11,3,6]");

    // With its own cheap cars gone, the first card borrows the HyperTruck as long as the Ambulance
    // is left for the second. When the HyperTruck is the last one, it stays on the second card and
    // the first is empty.
    const std::pair<std::vector<CarSkinType>, std::vector<CarSkinType>> cases[] = {
        {{Ambulance, HyperTruck, FireTruck}, {HyperTruck, Ambulance, FireTruck}},
        {{Taxi, HippieCar}, {Taxi, HippieCar, None}},
        {{HyperTruck}, {None, HyperTruck, None}},
        {{}, {None, None, None}},
    };
    for (const auto& [closed, offered] : cases) {
        OpenAllCarsBut(closed);
        EXPECT_EQ(OfferedCars(), offered);
    }

    // The last case left every car open, so this is the sold-out shop: the first card has no price
    // and the third gives coins.
    const std::vector<ShopItemData> soldOut = Cars().GenerateItemsData();
    EXPECT_FALSE(soldOut[0].price);
    EXPECT_EQ(soldOut[2].coinsGift.value().coinsCount, 500);
}

template <class T>
void ExpectSoundRarenesses(const ItemsShopManager<T>& shop)
{
    // Each value but None needs a rareness, so an item added to the enum and forgotten in the
    // table is named in the failure.
    for (const T item : EnumValues<T>())
        EXPECT_EQ(shop.Rarenesses().ContainsKey(item), item != T::None) << EnumName(item);
    // Otherwise one item could be on two cards.
    EXPECT_LE(shop.GetRareness(shop.FirstSlotFirstItem()), ShopItemRareness::Uncommon);
    // The two limits do not overlap, as the enum's order puts Uncommon below Rare.
    EXPECT_GE(shop.GetRareness(shop.SecondSlotFirstItem()), ShopItemRareness::Rare);
}

TEST_F(ItemsShop, EveryItemHasARarenessThatFitsItsSlot)
{
    ExpectSoundRarenesses(Cars());
    ExpectSoundRarenesses(Skins());
}

TEST_F(ItemsShop, AnOpenedCarWithoutAPriceCanBeSelected)
{
    // Another car is selected first, so the Camper at the end can only come from the callback.
    Cars().SelectItem(CarSkinType::SmallTruck);
    Cars().GetCollection().unlockedItems.at(1).selectCallback();
    EXPECT_EQ(GameStats().CurrentCarSkinType(), CarSkinType::Camper);
}

TEST_F(ItemsShop, ADamagedListKeepsWhatItCanAndTheStartingItem)
{
    using enum CarSkinType;
    // In the last case 999, 0 and -7 are no cars and are dropped, 11 stays as the Taxi, and the
    // missing SmallTruck is added at the end.
    const std::pair<const char*, std::vector<CarSkinType>> cases[] = {
        {"", {SmallTruck}},
        {"{]", {SmallTruck}},
        {"[999,11,0,-7]", {Taxi, SmallTruck}},
    };
    for (const auto& [stored, opened] : cases) {
        // The text is written behind the manager's back, so OpenedItems has to read the preference
        // anew on each call.
        Preferences::SetString("opened_car_skins", stored);
        EXPECT_EQ(Cars().OpenedItems(), opened) << stored;
    }
}

TEST_F(ItemsShop, RandomUnlocksSkipBannedSkinsWhichStillCountAsLocked)
{
    const ItemsCollection collection = Skins().GetCollection();
    std::optional<SelectableItemData> item;
    int unlocked = 0;
    // The callback fills the item that it is given, or leaves it empty when nothing more can be
    // unlocked, which ends the loop.
    for (collection.unlockRandomCallback(item); item; collection.unlockRandomCallback(item)) {
        EXPECT_TRUE(item->isSelected && item->isJustUnlocked);
        // Ends the test if the callback never runs dry.
        ASSERT_LT(++unlocked, 49);
    }
    EXPECT_EQ(unlocked, 49 - 30 - 1) << "all but the banned and the first one";

    bool hasLockedItems = false;
    collection.hasLockedItemsAction(hasLockedItems);
    EXPECT_TRUE(hasLockedItems);
}

TEST_F(ItemsShop, TheBestChestGiftAlternatesWhileBothKindsLast)
{
    const auto next = [] {
        // Skipping comes before reading, so each call gives the kind that follows the current one.
        Game().Chests()->SkipCurrentBestGiftType();
        return Game().Chests()->CurrentBestGiftType();
    };
    EXPECT_EQ(next(), ChestGiftType::Car);
    EXPECT_EQ(next(), ChestGiftType::Skin);

    OpenAllCarsBut({CarSkinType::Taxi, CarSkinType::HyperTruck});
    EXPECT_EQ(next(), ChestGiftType::Skin) << "one car is kept for the shop, the other too dear";
    Skins().UnlockAllItems();
    // With the skins gone too and no car that qualifies, coins are what remains.
    EXPECT_EQ(next(), ChestGiftType::Coins);
}

TEST_F(ItemsShop, ARecordComesBackAsItsClassAndIsSpentByGivingIt)
{
    CarSkinReward car;
    car.weight = 3;
    car.weightFromPack = 4;
    car.skinType = CarSkinType::Taxi;
    const std::string json = car.ToJson();
    // The class name comes first and decides what is created on reading. The whole text is
    // compared, so renaming or reordering a field shows up here.
    EXPECT_EQ(json, R"({"AssemblyQualifiedName":"CarSkinReward","weight":3,"weightFromPack":4,"skinType":11})");

    const RewardDataPtr restored = PolymorphicObject::FromJson<RewardData>(json);
    EXPECT_EQ(restored->ToJson(), json);
    EXPECT_TRUE(restored->IsAvailable());
    restored->ContentReward()->Give();
    EXPECT_EQ(GameStats().CurrentCarSkinType(), CarSkinType::Taxi);
    // Giving the car made it owned, and an owned car is no longer available as a reward.
    EXPECT_FALSE(restored->IsAvailable());

    EXPECT_EQ(PolymorphicObject::FromJson<RewardData>(""), nullptr);
    // The record names a class that is not a CurrencyReward, so asking for that type has to fail
    // and not return a half-read object.
    EXPECT_ANY_THROW(PolymorphicObject::FromJson<CurrencyReward>(json));
    EXPECT_ANY_THROW(PolymorphicObject::FromJson<RewardData>(R"({"AssemblyQualifiedName":"Nothing"})"));
}

TEST(RewardDraw, GivesAWeightlessRecordOnlyTheFirstPlacesExtraChance)
{
    const RewardDataPtr weightless = std::make_shared<CurrencyReward>();
    RewardPack candidates{weightless, std::make_shared<CurrencyReward>()};
    candidates[1]->weight = 10;

    int wins = 0;
    // One win in 22 draws is expected, 1000 of 22,000. The spread of such a count is about 31, so
    // 130 leaves over four times that. Records are compared by pointer, since both are of the same
    // class.
    for (int draw = 0; draw < 22'000; ++draw)
        wins += RewardDataUtility::GetRandomReward(candidates) == weightless;
    EXPECT_NEAR(wins, 1000, 130);

    candidates.clear();
    EXPECT_EQ(RewardDataUtility::GetRandomReward(candidates), nullptr);
}

} // namespace
