/*
 * Fills one `GameConfig` from a JSON file whose keys carry the same names as the fields they fill.
 * The values gather in a local struct, which is moved into the shared asset at the end, so an
 * exception on the way leaves no half-filled config behind.
 */
#include "content/shell/GameConfigFile.h"

#include "content/catalogue/DataTables.h"
#include "content/rewards/RouletteFile.h"
#include "game/level/digging/DynamicStampConfig.h"
#include "game/shell/tuning/GameConfig.h"
#include "platform/storage/DataNode.h"

namespace content {
namespace {

// Returns a plain value; the caller puts it behind a shared pointer, as the config expects.
level::DynamicStampConfig ReadStamp(const DataNode& stamp)
{
    return {.startRadius = stamp["startRadius"].As<float>(),
            .targetRadius = stamp["targetRadius"].As<float>(),
            .duration = stamp["duration"].As<float>(),
            .ease = stamp["ease"].As<Curve>()};
}

} // namespace

std::shared_ptr<Asset> LoadGameConfig()
{
    const DataNode file = DataNode::Load("settings/GameConfig.json");
    GameConfig::Values values;
    values.wallDepth = file["wallDepth"].As<float>();
    values.explosionForce = file["explosionForce"].As<float>();
    values.drillDeathRadius = file["drillDeathRadius"].As<float>();
    values.fallingApplyingDuration = file["fallingApplyingDuration"].As<float>();
    values.happinessApplyingDuration = file["happinessApplyingDuration"].As<float>();
    values.happinessDuration = file["happinessDuration"].As<float>();
    values.maxStayVelocity = file["maxStayVelocity"].As<float>();
    values.minSpeedForFallEffect = file["minSpeedForFallEffect"].As<float>();
    values.fightFinishDelay = file["fightFinishDelay"].As<float>();
    values.fightDisappearDelay = file["fightDisappearDelay"].As<float>();
    values.fightStartDuration = file["fightStartDuration"].As<float>();
    values.emojiCooldown = file["emojiCooldown"].As<float>();
    values.stayingEmojiCooldown = file["stayingEmojiCooldown"].As<float>();
    values.fallingEmojiCooldown = file["fallingEmojiCooldown"].As<float>();
    values.delayBetweenPerfects = file["delayBetweenPerfects"].As<float>();
    values.chestsCoinPrizes = file["chestsCoinPrizes"].As<std::vector<int>>();
    // A lower bound only: seven prizes are refused, eight pass, and a longer list is kept whole.
    // The best prize has a field of its own and does not count towards the eight.
    if (values.chestsCoinPrizes.size() < 8)
        file["chestsCoinPrizes"].Fail("must fill the eight chests that do not hold the best prize");
    values.chestsBestCoinPrize = file["chestsBestCoinPrize"].As<int>();
    values.singleChestCoinPrize = file["singleChestCoinPrize"].As<int>();
    values.availableLocations = file["availableLocations"].As<std::vector<level::LocationType>>();
    values.buildCharactersSounds = file["buildCharactersSounds"].As<std::vector<std::string>>();
    values.dynamicStampConfig = std::make_shared<level::DynamicStampConfig>(ReadStamp(file["dynamicStampConfig"]));
    // Each category of level in the table has its own reward; the default is a separate number and
    // not an entry of the table.
    values.levelsReward = ReadTable<level::LevelCategoryType, int>(file["levelsReward"]);
    values.defaultLevelReward = file["defaultLevelReward"].As<int>();
    // The one value that does not come from `file`: the roulette has its own loader, so its
    // settings are not edited in this JSON.
    values.spinRouletteSettings = LoadRouletteSettings();
    return std::make_shared<GameConfig>(std::move(values));
}

} // namespace content
