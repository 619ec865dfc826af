#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "framework/core/singletons/ScriptableSingleton.h"
#include "game/Vocabulary.h"
#include "game/level/LevelCategoryType.h"
#include "game/level/dressing/LocationType.h"

namespace game::level {
struct DynamicStampConfig;
}

namespace game::rewards {
class SpinRouletteSettings;
}

namespace game::shell {

using RewardByLevelCategoryTypeDictionary = SerializableDictionary<level::LevelCategoryType, int>;

/// The gameplay constants that a designer sets, from assets/settings/GameConfig.json.
class GameConfig final : public ScriptableSingleton<GameConfig> {
public:
    struct Values {
        // Digging
        /// How far the walls of a tunnel reach into the ground.
        float wallDepth = 0;
        /// Throws the pieces of a destroyed obstacle.
        float explosionForce = 0;
        /// How far the end of a drill destroys what it hits.
        float drillDeathRadius = 0;
        std::shared_ptr<const level::DynamicStampConfig> dynamicStampConfig;

        // Prisoners; durations are in seconds
        /// Blending the fall in or out.
        float fallingApplyingDuration = 0;
        /// Blending the cheer in or out.
        float happinessApplyingDuration = 0;
        /// The cheer between its blends.
        float happinessDuration = 0;
        /// Faster than this on the ground is running.
        float maxStayVelocity = 0;
        /// Faster than this leaves a trail.
        float minSpeedForFallEffect = 0;

        // Fights
        /// From the end of the last fight until the group moves on.
        float fightFinishDelay = 0;
        /// From the last blow until the loser vanishes.
        float fightDisappearDelay = 0;
        /// The walk to the fight point.
        float fightStartDuration = 0;

        // Emoji and praise
        /// The least time between two emoji.
        float emojiCooldown = 0;
        /// Standing this long makes a prisoner wonder.
        float stayingEmojiCooldown = 0;
        /// Falling this long makes a prisoner laugh.
        float fallingEmojiCooldown = 0;
        /// The least time between two words of praise.
        float delayBetweenPerfects = 0;

        // Rewards
        /// The coins hidden in the eight ordinary chests of the nine.
        std::vector<int> chestsCoinPrizes;
        int chestsBestCoinPrize = 0;
        int singleChestCoinPrize = 0;
        RewardByLevelCategoryTypeDictionary levelsReward;
        int defaultLevelReward = 0;
        std::shared_ptr<rewards::SpinRouletteSettings> spinRouletteSettings;

        // Locations and the builder
        /// In the order the game passes through them.
        std::vector<level::LocationType> availableLocations;
        /// One of these plays when something is built.
        std::vector<std::string> buildCharactersSounds;
    };

    static constexpr int ChestKeysCount = 3;

    GameConfig() = default;
    explicit GameConfig(Values values) : values_(std::move(values)) {}

    float WallDepth() const { return values_.wallDepth; }
    float ExplosionForce() const { return values_.explosionForce; }
    float DrillDeathRadius() const { return values_.drillDeathRadius; }
    float FallingApplyingDuration() const { return values_.fallingApplyingDuration; }
    float HappinessApplyingDuration() const { return values_.happinessApplyingDuration; }
    float HappinessDuration() const { return values_.happinessDuration; }
    float MaxStayVelocity() const { return values_.maxStayVelocity; }
    float MinSpeedForFallEffect() const { return values_.minSpeedForFallEffect; }
    float FightFinishDelay() const { return values_.fightFinishDelay; }
    float FightDisappearDelay() const { return values_.fightDisappearDelay; }
    float FightStartDuration() const { return values_.fightStartDuration; }
    float EmojiCooldown() const { return values_.emojiCooldown; }
    float StayingEmojiCooldown() const { return values_.stayingEmojiCooldown; }
    float FallingEmojiCooldown() const { return values_.fallingEmojiCooldown; }
    float DelayBetweenPerfects() const { return values_.delayBetweenPerfects; }
    const std::vector<int>& ChestsCoinPrizes() const { return values_.chestsCoinPrizes; }
    int ChestsBestCoinPrize() const { return values_.chestsBestCoinPrize; }
    int SingleChestCoinPrize() const { return values_.singleChestCoinPrize; }
    const std::vector<level::LocationType>& AvailableLocations() const { return values_.availableLocations; }
    const std::vector<std::string>& BuildCharactersSounds() const { return values_.buildCharactersSounds; }
    int MaxChestKeysCount() const { return ChestKeysCount; }

    const std::shared_ptr<const level::DynamicStampConfig>& DynamicStampConfig() const
    {
        return values_.dynamicStampConfig;
    }
    const std::shared_ptr<rewards::SpinRouletteSettings>& SpinRouletteSettings() const
    {
        return values_.spinRouletteSettings;
    }

    /// The coins for winning a level, before treasures.
    int GetLevelReward(level::LevelCategoryType categoryType) const
    {
        const int* reward = values_.levelsReward.TryGetValue(categoryType);
        return reward ? *reward : values_.defaultLevelReward;
    }

private:
    Values values_;
};

} // namespace game::shell
