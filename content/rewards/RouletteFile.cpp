/*
 * Turns the roulette's settings file into one object made of two halves, the pools that prizes
 * come from and the wheel that shows them. The pools are read first, because the size of a pack
 * decides the angle of a segment. Reward records of any kind get their weights from one helper,
 * and the reader of that kind adds its own fields.
 */
#include "content/rewards/RouletteFile.h"

#include "content/Vocabulary.h"
#include "platform/storage/DataNode.h"
#include "platform/tween/Ease.h"

namespace content {
namespace {

using namespace rewards;

// Makes the record and reads the two weights, so callers add just what is particular to their
// kind. A weight is bounded by 0 and 1000 before it is rounded to a whole number.
template <class Record>
std::shared_ptr<Record> ReadWeights(const DataNode& node)
{
    auto record = std::make_shared<Record>();
    record->weight = RoundToInt(node["weight"].Within(0, 1000));
    record->weightFromPack = RoundToInt(node["weightFromPack"].Within(0, 1000));
    return record;
}

std::vector<std::shared_ptr<CurrencyReward>> ReadCoins(const DataNode& list)
{
    std::vector<std::shared_ptr<CurrencyReward>> records;
    for (const DataNode& node : list.Items()) {
        // The reference reaches the record through the pointer just stored, so the fields set
        // below land in the list's own entry.
        CurrencyReward& record = *records.emplace_back(ReadWeights<CurrencyReward>(node));
        record.value = node["value"].As<int>();
        record.currencyType = node["currencyType"].As<SoftCurrencyValueType>();
    }
    return records;
}

// The type of the record's skinType field picks the enum to parse, which lets one function serve
// both characters and cars.
template <class Record>
std::vector<std::shared_ptr<Record>> ReadSkins(const DataNode& list)
{
    std::vector<std::shared_ptr<Record>> records;
    for (const DataNode& node : list.Items())
        records.emplace_back(ReadWeights<Record>(node))->skinType = node["skinType"].As<decltype(Record::skinType)>();
    return records;
}

level::CameraShakeSettings::Shake ReadShake(const DataNode& node)
{
    return {.duration = node["duration"].As<float>(),
            .strength = node["strength"].As<float>(),
            .vibrato = node["vibrato"].As<int>(),
            .randomness = node["randomness"].As<float>(),
            .isFadeOut = node["isFadeOut"].As<bool>(),
            .delay = node["delay"].As<float>()};
}

} // namespace

std::shared_ptr<SpinRouletteSettings> LoadRouletteSettings()
{
    const DataNode file = DataNode::Load("settings/Roulette.json");
    SpinRouletteSettings::Pools pools{.rewardCountInPack = RoundToInt(file["rewardCountInPack"].Within(4, 12)),
                                      .currencyRewards = ReadCoins(file["currencyRewards"]),
                                      .characterSkinRewards =
                                          ReadSkins<CharacterSkinReward>(file["characterSkinRewards"]),
                                      .carSkinRewards = ReadSkins<CarSkinReward>(file["carSkinRewards"])};
    // Someone who owns every skin can be offered nothing but coins, so a pack of 8 needs at least
    // 8 currency entries.
    if (std::ssize(pools.currencyRewards) < pools.rewardCountInPack)
        file["currencyRewards"].Fail("must be enough to fill the wheel of a player who owns everything");

    // Segments share the full circle: a pack of 8 gives 45 degrees each, and a pack of 12 gives
    // 30.
    SpinRouletteSettings::Wheel wheel{.alternationSegmentColors =
                                          file["alternationSegmentColors"].As<std::vector<Color>>(),
                                      .anglesLimitForSegment = 360.0f / static_cast<float>(pools.rewardCountInPack),
                                      .additionalRoundsForSpin = file["additionalRoundsForSpin"].As<int>(),
                                      .rotateDuration = file["rotateDuration"].As<float>(),
                                      .spinCurve = EaseCurve(file["spinEase"].As<Ease>())};
    for (const DataNode& shake : file["shakesSettings"].Items())
        wheel.shakesSettings.push_back(ReadShake(shake));
    return std::make_shared<SpinRouletteSettings>(std::move(pools), std::move(wheel));
}

} // namespace content
