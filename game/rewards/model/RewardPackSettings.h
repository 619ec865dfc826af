#pragma once

#include "game/rewards/model/RewardData.h"

namespace game::rewards {

/// Base of the settings assets that deal packs of prizes.
class RewardPackSettings : public Asset {
public:
    /// A condition of the pack's own, beside the record's.
    virtual bool IsRewardDataAvailable(const RewardData&) const { return true; }
    virtual RewardPack GetFirstShowRewardPack() const = 0;
    virtual RewardPack GetRewardPack() const = 0;

    /// Appends the records that are available, in order.
    void FillAvailableReward(const RewardPack& records, RewardPack& result) const;
};

/// A pack dealt from three pools: coins, prisoner skins and cars. The selections share the pools' records.
class SingleRewardPackSettings : public RewardPackSettings {
public:
    struct Pools {
        int rewardCountInPack = 0;
        std::vector<std::shared_ptr<CurrencyReward>> currencyRewards;
        std::vector<std::shared_ptr<CharacterSkinReward>> characterSkinRewards;
        std::vector<std::shared_ptr<CarSkinReward>> carSkinRewards;
    };

    explicit SingleRewardPackSettings(Pools pools) : pools_(std::move(pools)) {}

    int RewardCountInPack() const { return pools_.rewardCountInPack; }

    /// Coins, then prisoner skins, then cars.
    RewardPack AvailableRewardData() const;
    RewardPack AvailableCurrencyRewardData() const;
    /// Prisoner skins, then cars.
    RewardPack AvailableSkinsRewardData() const;
    RewardPack AvailableCharactersSkinsRewardData() const;
    RewardPack AvailableCarSkinsRewardData() const;
    RewardPack SelectAvailableRewardData(const RewardPack& records) const;

    /// For designers: log whether a pool holds the item.
    void CheckCharacterSkinExists(CharacterSkinType skinType) const;
    void CheckCarSkinExists(CarSkinType skinType) const;

private:
    template <class... Pool>
    RewardPack AvailableFrom(const Pool&... pools) const;

    Pools pools_;
};

} // namespace game::rewards
