#pragma once

#include "game/level/LevelCategoryType.h"
#include "game/level/LevelTypes.h"
#include "game/shell/managers/SimpleManager.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectTemplate.h"

namespace game::level {

/// Decides which level comes next: a saved cycle gives each level number its category, and each category has a saved
/// sequence that is played once in order and then at random.
class LevelsOrderManager final : public shell::SimpleManager {
public:
    Event<LevelsOrderManager&> OnCurrentLevelCompleted;

    /// One cycle of categories; never empty.
    std::vector<LevelCategoryType> LevelCategories() const;
    /// The place of the current level in that cycle.
    int CurrentLevelIndex() const;
    LevelCategoryType OrderedLevelCategory() const;
    /// The category of the level completed last in this run.
    LevelCategoryType PrevLevelCategory() const { return prevLevelCategory_; }
    CommonLevelType OrderedCommonLevelType() const;
    BonusLevelType OrderedBonusLevelType() const;
    ShopLevelType OrderedShopLevelType() const;
    /// Null when the catalogue lacks it.
    TemplatePtr OrderedLevelPrefab() const;

    void CompleteCurrentLevel();
    /// For developers: jumps to a level number.
    void SetCurrentLevelForced(int currentLevel);

private:
    std::vector<CommonLevelType> CommonLevels() const;
    std::vector<BonusLevelType> BonusLevels() const;
    std::vector<ShopLevelType> ShopLevels() const;
    std::vector<LevelCategoryType> GenerateLevelCategories() const;
    void LogProgress() const;

    LevelCategoryType prevLevelCategory_ = LevelCategoryType::Common;
};

} // namespace game::level
