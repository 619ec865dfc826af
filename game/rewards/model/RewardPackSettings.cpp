/*
 * Filters the authored pools down to the prizes the player could still win. The public selections
 * differ only in which pools they pass to `AvailableFrom`, which runs each one through
 * `FillAvailableReward`. The two checks at the end only write to the log.
 */
#include "game/rewards/model/RewardPackSettings.h"

#include "framework/core/debug/CustomDebug.h"

namespace game::rewards {
namespace {

/// -1 when no record is for that skin.
template <class Pool, class SkinType>
int IndexOfSkin(const Pool& pool, SkinType skinType)
{
    // Each record is dereferenced without a test, so the pools must hold no null when a check
    // runs. With duplicates the first match counts.
    const auto match = std::ranges::find_if(pool, [&](const auto& record) { return record->skinType == skinType; });
    return match == pool.end() ? -1 : static_cast<int>(match - pool.begin());
}

const char* VerdictColor(bool isFound)
{
    return isFound ? "green" : "red";
}

} // namespace

void RewardPackSettings::FillAvailableReward(const RewardPack& records, RewardPack& result) const
{
    // Null records are skipped, so a pack with empty places may be passed in. The record's own
    // condition is asked before the pack's.
    for (const RewardDataPtr& record : records)
        if (record && record->IsAvailable() && IsRewardDataAvailable(*record))
            result.push_back(record);
}

// Each pool is copied into a pack of base pointers, because a vector of pointers to a derived
// record does not convert by itself. The comma fold runs from left to right, so the result keeps
// the order of the arguments.
template <class... Pool>
RewardPack SingleRewardPackSettings::AvailableFrom(const Pool&... pools) const
{
    RewardPack available;
    (FillAvailableReward(RewardPack(pools.begin(), pools.end()), available), ...);
    return available;
}

RewardPack SingleRewardPackSettings::AvailableRewardData() const
{
    return AvailableFrom(pools_.currencyRewards, pools_.characterSkinRewards, pools_.carSkinRewards);
}

RewardPack SingleRewardPackSettings::AvailableCurrencyRewardData() const
{
    return AvailableFrom(pools_.currencyRewards);
}

RewardPack SingleRewardPackSettings::AvailableSkinsRewardData() const
{
    return AvailableFrom(pools_.characterSkinRewards, pools_.carSkinRewards);
}

RewardPack SingleRewardPackSettings::AvailableCharactersSkinsRewardData() const
{
    return AvailableFrom(pools_.characterSkinRewards);
}

RewardPack SingleRewardPackSettings::AvailableCarSkinsRewardData() const
{
    return AvailableFrom(pools_.carSkinRewards);
}

RewardPack SingleRewardPackSettings::SelectAvailableRewardData(const RewardPack& records) const
{
    // The result holds the same pointers as the input, so a caller can find a chosen record again
    // in its own pack.
    return AvailableFrom(records);
}

void SingleRewardPackSettings::CheckCharacterSkinExists(CharacterSkinType skinType) const
{
    const bool isFound = IndexOfSkin(pools_.characterSkinRewards, skinType) >= 0;
    CustomDebug::LogFormat("<color={0}>Skin type: {1}</color>", VerdictColor(isFound), isFound);
}

void SingleRewardPackSettings::CheckCarSkinExists(CarSkinType skinType) const
{
    const int index = IndexOfSkin(pools_.carSkinRewards, skinType);
    const bool isFound = index >= 0;
    CustomDebug::LogFormat("<color={0}>Skin type: {1}. Index is {2}</color>", VerdictColor(isFound), isFound, index);
}

} // namespace game::rewards
