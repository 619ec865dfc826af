/*
 * Stores authored prizes as JSON, reads them back and turns each into a prize that can be
 * presented and given. `RecordClasses` lists the concrete types a saved record can be. Each
 * subclass lets `RewardData` handle the shared weights in the same JSON object, then adds its own
 * fields. Skins and cars ask the shop whether they are available, while coins need no such
 * question.
 */
#include "game/rewards/model/RewardData.h"

#include "game/rewards/shop/ShopManager.h"
#include "game/shell/managers/IGameManager.h"

#include <nlohmann/json.hpp>

namespace game::rewards {

const std::vector<PolymorphicObject::RecordClass>& RewardData::RecordClasses()
{
    // A new kind of record has to be listed here as well as declared.
    static const std::vector<RecordClass> classes{
        RecordClass::Of<CurrencyReward>(),
        RecordClass::Of<CharacterSkinReward>(),
        RecordClass::Of<CarSkinReward>(),
    };
    return classes;
}

void RewardData::WriteFields(JsonValue& object) const
{
    object["weight"] = weight;
    object["weightFromPack"] = weightFromPack;
}

void RewardData::ReadFields(const JsonValue& object)
{
    // A missing key gives 0, so an older or shorter record still loads. A value of the wrong type
    // throws instead, and the reader of the saved pack has to catch that.
    weight = object.value("weight", 0);
    weightFromPack = object.value("weightFromPack", 0);
}

ContentRewardPtr CurrencyReward::ContentReward() const
{
    return std::make_shared<SoftCurrencyReward>(value);
}

void CurrencyReward::WriteFields(JsonValue& object) const
{
    RewardData::WriteFields(object);
    object["currencyType"] = currencyType;
    object["value"] = value;
}

void CurrencyReward::ReadFields(const JsonValue& object)
{
    RewardData::ReadFields(object);
    currencyType = object.value("currencyType", SoftCurrencyValueType::None);
    value = object.value("value", 0);
}

bool CharacterSkinReward::IsAvailable() const
{
    // Asked of the shop on each call and not stored, so the answer can change after the record was
    // dealt.
    return Game().Shop()->CharacterSkinsShop().CanOffer(skinType);
}

ContentRewardPtr CharacterSkinReward::ContentReward() const
{
    return std::make_shared<SkinReward>(skinType);
}

void CharacterSkinReward::WriteFields(JsonValue& object) const
{
    RewardData::WriteFields(object);
    object["skinType"] = skinType;
}

void CharacterSkinReward::ReadFields(const JsonValue& object)
{
    RewardData::ReadFields(object);
    skinType = object.value("skinType", CharacterSkinType::None);
}

bool CarSkinReward::IsAvailable() const
{
    return Game().Shop()->CarsShop().CanOffer(skinType);
}

ContentRewardPtr CarSkinReward::ContentReward() const
{
    return std::make_shared<CarReward>(skinType);
}

void CarSkinReward::WriteFields(JsonValue& object) const
{
    RewardData::WriteFields(object);
    object["skinType"] = skinType;
}

void CarSkinReward::ReadFields(const JsonValue& object)
{
    RewardData::ReadFields(object);
    skinType = object.value("skinType", CarSkinType::None);
}

} // namespace game::rewards
