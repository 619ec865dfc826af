#pragma once

#include "game/rewards/CurrencyType.h"
#include "game/rewards/model/ContentReward.h"
#include "game/rewards/model/RewardType.h"
#include "game/shell/utilities/PolymorphicObject.h"

namespace game::rewards {

/// An authored prize that may be drawn. The roulette saves the ones it drew, so the fields' names are fixed.
class RewardData : public PolymorphicObject {
public:
    static const std::vector<RecordClass>& RecordClasses();

    virtual RewardType Type() const = 0;
    /// Whether the player could still win it.
    virtual bool IsAvailable() const = 0;
    /// A new prize to present and give.
    virtual ContentRewardPtr ContentReward() const = 0;

    /// Its share of the draw for a place in a pack.
    int weight = 0;
    /// Its share of a spin, once it is on the wheel.
    int weightFromPack = 0;

protected:
    void WriteFields(JsonValue& object) const override;
    void ReadFields(const JsonValue& object) override;
};

using RewardDataPtr = std::shared_ptr<RewardData>;
using RewardPack = std::vector<RewardDataPtr>;

/// Coins, which are always available.
class CurrencyReward final : public RewardData {
public:
    RewardType Type() const override { return RewardType::Currency; }
    bool IsAvailable() const override { return true; }
    ContentRewardPtr ContentReward() const override;

    std::string UiRewardText() const { return std::to_string(value); }

    SoftCurrencyValueType currencyType = SoftCurrencyValueType::None;
    int value = 0;

private:
    void WriteFields(JsonValue& object) const override;
    void ReadFields(const JsonValue& object) override;
};

/// A prisoner skin, available while the shop could offer it.
class CharacterSkinReward final : public RewardData {
public:
    RewardType Type() const override { return RewardType::CharacterSkin; }
    bool IsAvailable() const override;
    ContentRewardPtr ContentReward() const override;

    CharacterSkinType skinType = CharacterSkinType::None;

private:
    void WriteFields(JsonValue& object) const override;
    void ReadFields(const JsonValue& object) override;
};

/// A car, available while the shop could offer it.
class CarSkinReward final : public RewardData {
public:
    RewardType Type() const override { return RewardType::CarSkin; }
    bool IsAvailable() const override;
    ContentRewardPtr ContentReward() const override;

    CarSkinType skinType = CarSkinType::None;

private:
    void WriteFields(JsonValue& object) const override;
    void ReadFields(const JsonValue& object) override;
};

} // namespace game::rewards
