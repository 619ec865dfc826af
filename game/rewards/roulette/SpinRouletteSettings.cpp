/*
 * Deals the prizes for the wheel and draws the one that a spin wins. A pack is filled slot by
 * slot: each draw sees the pack so far, which decides both the kind of prize to try next and which
 * records are left out. Quotas and the free spin's wait are read from the tuning data at the time
 * of the call.
 */
#include "game/rewards/roulette/SpinRouletteSettings.h"

#include "framework/core/collections/ArrayExtension.h"
#include "framework/core/debug/CustomDebug.h"
#include "game/rewards/model/RewardDataUtility.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/tuning/AbTestData.h"

namespace game::rewards {
namespace {

// The pool is taken by value, so erasing from it leaves the caller's pack as it was.
RewardPack NotYetIn(const RewardPack& pack, RewardPack pool)
{
    std::erase_if(pool, [&](const RewardDataPtr& record) { return ArrayExtension::Contains(pack, record); });
    return pool;
}

} // namespace

RewardPack SpinRouletteSettings::GetRewardPack() const
{
    RewardPack pack;
    for (int slot = 0; slot < RewardCountInPack(); ++slot) {
        RewardPack candidates = CandidatesForNextSlot(pack);
        // A null draw adds nothing and the loop goes on, which is how a pack ends up short.
        if (RewardDataPtr picked = RewardDataUtility::GetRandomReward(candidates))
            pack.push_back(std::move(picked));
    }
    // Slots are filled in the order skins, cars, currency, so without the shuffle each kind would
    // sit together on the wheel.
    ArrayExtension::Shuffle(pack);
    return pack;
}

RewardPack SpinRouletteSettings::CandidatesForNextSlot(const RewardPack& pack) const
{
    const AbTestData& tuning = AbTestData::Instance();
    RewardPack candidates;
    // With quotas of 2 skins and 1 car and six slots, full pools give 2 skins, 1 car and 3
    // currency prizes. A skin pool that runs out early leaves its slots to cars, then to currency.
    if (std::ranges::count(pack, RewardType::CharacterSkin, &RewardData::Type) < tuning.charactersSkinsCount)
        candidates = NotYetIn(pack, AvailableCharactersSkinsRewardData());
    if (candidates.empty() && std::ranges::count(pack, RewardType::CarSkin, &RewardData::Type) < tuning.carsSkinsCount)
        candidates = NotYetIn(pack, AvailableCarSkinsRewardData());
    return candidates.empty() ? NotYetIn(pack, AvailableCurrencyRewardData()) : candidates;
}

RewardDataPtr SpinRouletteSettings::GetRandomSpinReward(const RewardPack& data) const
{
    RewardDataPtr reward = RewardDataUtility::DrawByWeight(data, &RewardData::weightFromPack);
    if (!reward)
        CustomDebug::LogFormat("Randomized reward is NULL in {0}", TypeName<SpinRouletteSettings>());
    return reward;
}

Color SpinRouletteSettings::FindSegmentColor(int index) const
{
    const std::vector<Color>& colors = wheel_.alternationSegmentColors;
    // The empty check must come first, as a remainder by zero is undefined. With 3 colours, index
    // 4 takes colour 1.
    return colors.empty() ? Color::White() : colors[static_cast<size_t>(index) % colors.size()];
}

float SpinRouletteSettings::SecondsForFreeSpin() const
{
    return AbTestData::Instance().freeRouletteSpinSeconds;
}

SpritePtr SpinRouletteSettings::FindCurrencyIcon(SoftCurrencyValueType type)
{
    return ContentStorage::Instance().IconByType(type);
}

SpritePtr SpinRouletteSettings::FindCharacterSkinActiveIcon(CharacterSkinType type)
{
    return ContentStorage::Instance().IconByType(type);
}

SpritePtr SpinRouletteSettings::FindCharacterSkinClaimedIcon(CharacterSkinType type)
{
    return ContentStorage::Instance().DisabledIconByType(type);
}

SpritePtr SpinRouletteSettings::FindCarSkinActiveIcon(CarSkinType type)
{
    return ContentStorage::Instance().IconByType(type);
}

SpritePtr SpinRouletteSettings::FindCarSkinClaimedIcon(CarSkinType type)
{
    return ContentStorage::Instance().DisabledIconByType(type);
}

} // namespace game::rewards
