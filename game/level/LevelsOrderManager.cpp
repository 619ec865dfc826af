/*
 * Turns the saved level number into a level template in two steps: the number picks a category
 * from a repeating cycle, and that category's own index picks a level from its sequence. The lists
 * are read from the saved game at each call and made only when they are absent or unusable, so a
 * tuning change does not reach a game that already holds them. Completing a level moves the index
 * of its category and then the level number, on which the category lookup depends.
 */
#include "game/level/LevelsOrderManager.h"

#include "framework/core/debug/CustomDebug.h"
#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/state/GamePrefs.h"
#include "game/shell/state/StatisticsManager.h"
#include "game/shell/tuning/AbTestData.h"
#include "platform/core/Random.h"

namespace game::level {

namespace {

template <class LevelType>
bool IsPlayable(LevelType type)
{
    return IsEnumMember(type);
}

bool IsPlayable(LevelCategoryType category)
{
    // None is a member of the enum but names no level, so a saved cycle that contains it counts as
    // damaged.
    return IsEnumMember(category) && category != LevelCategoryType::None;
}

/// The list saved under `key`. One that is missing, damaged or empty is made and saved first.
template <class T, class Make>
std::vector<T> StoredList(const char* key, Make make)
{
    auto list = CustomPlayerPrefs::GetObjectValue<std::vector<T>>(key);
    // A single bad entry discards the whole list, since dropping just that entry would shift the
    // places of those after it.
    if (list.empty() || !std::ranges::all_of(list, [](T entry) { return IsPlayable(entry); })) {
        list = make();
        // Saving at once makes later calls return the same list. For the categories this matters
        // most, because generating them also sets the first-spawn flags and a second run could
        // give another cycle.
        CustomPlayerPrefs::SetObjectValue(key, list);
    }
    return list;
}

/// Into [0, count), whatever a saved game holds.
int Wrap(int index, int count)
{
    // The added count brings negative remainders back into range: with a count of 5, 7 gives 2 and
    // -1 gives 4. A count of zero gives 0 instead of dividing by it.
    return count > 0 ? (index % count + count) % count : 0;
}

int Count(const auto& list)
{
    return static_cast<int>(list.size());
}

template <class T>
T Ordered(const std::vector<T>& sequence, int index, int templatesCount)
{
    // Wrapped twice, first by the number of templates and then by the sequence length: index 12
    // with 10 templates and a sequence of 5 becomes 2 and stays 2, while index 7 stays 7 and then
    // becomes 2.
    return sequence.at(Wrap(Wrap(index, templatesCount), Count(sequence)));
}

int IndexAfter(int completedCount, int sequenceLength)
{
    // Takes the count after the completion. In a sequence of 3, counts 1 and 2 give the next index
    // in order, and from 3 on the index is random.
    return completedCount < sequenceLength ? completedCount : Random::Range(0, sequenceLength);
}

/// Says at which steps of the cycle a kind of special level comes.
struct Schedule {
    int first;
    int frequency;
    bool wasFirstSpawned;

    bool TakeTurn(int step)
    {
        // With first 3 and frequency 5, a kind not seen before comes at step 3, then at 8 and 13.
        // If an earlier cycle already had it, step 3 is passed over and 8 is the first. The lower
        // bound also rejects steps before the first, whose negative difference could divide
        // evenly.
        if (wasFirstSpawned)
            return step >= first + frequency && (step - first) % frequency == 0;
        wasFirstSpawned = step == first;
        return wasFirstSpawned;
    }
};

} // namespace

std::vector<LevelCategoryType> LevelsOrderManager::LevelCategories() const
{
    return StoredList<LevelCategoryType>(GamePrefs::LevelCategories, [this] { return GenerateLevelCategories(); });
}

std::vector<CommonLevelType> LevelsOrderManager::CommonLevels() const
{
    return StoredList<CommonLevelType>(GamePrefs::CommonLevels,
                                       [] { return AbTestData::Instance().commonLevelsSequence; });
}

std::vector<BonusLevelType> LevelsOrderManager::BonusLevels() const
{
    return StoredList<BonusLevelType>(GamePrefs::BonusLevels,
                                      [] { return AbTestData::Instance().bonusLevelsSequence; });
}

std::vector<ShopLevelType> LevelsOrderManager::ShopLevels() const
{
    return StoredList<ShopLevelType>(GamePrefs::ShopLevels, [] { return AbTestData::Instance().shopLevelsSequence; });
}

int LevelsOrderManager::CurrentLevelIndex() const
{
    // Level numbers count from 1, so in a cycle of 10 both level 1 and level 11 are at place 0.
    return Wrap(GameStats().CurrentLevel() - 1, Count(LevelCategories()));
}

LevelCategoryType LevelsOrderManager::OrderedLevelCategory() const
{
    return LevelCategories().at(CurrentLevelIndex());
}

CommonLevelType LevelsOrderManager::OrderedCommonLevelType() const
{
    return Ordered(CommonLevels(), GameStats().CurrentCommonLevel(), ContentStorage::Instance().CommonLevelsCount());
}

BonusLevelType LevelsOrderManager::OrderedBonusLevelType() const
{
    return Ordered(BonusLevels(), GameStats().CurrentBonusLevel(), ContentStorage::Instance().BonusLevelsCount());
}

ShopLevelType LevelsOrderManager::OrderedShopLevelType() const
{
    return Ordered(ShopLevels(), GameStats().CurrentShopLevel(), ContentStorage::Instance().ShopLevelsCount());
}

TemplatePtr LevelsOrderManager::OrderedLevelPrefab() const
{
    const ContentStorage& content = ContentStorage::Instance();
    switch (OrderedLevelCategory()) {
    case LevelCategoryType::Common:
        return content.PrefabByType(OrderedCommonLevelType());
    case LevelCategoryType::Bonus:
        return content.PrefabByType(OrderedBonusLevelType());
    case LevelCategoryType::Shop:
        return content.PrefabByType(OrderedShopLevelType());
    default:
        return nullptr;
    }
}

void LevelsOrderManager::CompleteCurrentLevel()
{
    auto& stats = GameStats();
    // Read before the level number moves, because the category is derived from that number.
    // PrevLevelCategory keeps the answer for listeners of the event below.
    prevLevelCategory_ = OrderedLevelCategory();
    switch (prevLevelCategory_) {
    case LevelCategoryType::Common:
        stats.SetCompletedCommonLevelsCount(stats.CompletedCommonLevelsCount() + 1);
        // The count was raised just above, so it is already the index of the next level in order.
        stats.SetCurrentCommonLevel(IndexAfter(stats.CompletedCommonLevelsCount(), Count(CommonLevels())));
        break;
    case LevelCategoryType::Bonus:
        stats.SetCompletedBonusLevelsCount(stats.CompletedBonusLevelsCount() + 1);
        stats.SetCurrentBonusLevel(IndexAfter(stats.CompletedBonusLevelsCount(), Count(BonusLevels())));
        break;
    case LevelCategoryType::Shop:
        stats.SetCompletedShopLevelsCount(stats.CompletedShopLevelsCount() + 1);
        stats.SetCurrentShopLevel(IndexAfter(stats.CompletedShopLevelsCount(), Count(ShopLevels())));
        break;
    default:
        break;
    }
    // Moved last, then the event: listeners find the counters already pointing at the next level.
    stats.SetCurrentLevel(stats.CurrentLevel() + 1);
    OnCurrentLevelCompleted.Raise(*this);
    LogProgress();
}

void LevelsOrderManager::SetCurrentLevelForced(int currentLevel)
{
    auto& stats = GameStats();
    const AbTestData& tuning = AbTestData::Instance();
    const ContentStorage& content = ContentStorage::Instance();
    // Whole division: with a frequency of 5, level 12 has 2 bonus levels so far, which gives
    // common index 12 - 2 - 1 = 9.
    const int bonusLevelsSoFar = currentLevel / tuning.bonusLevelFrequency;

    // Must be stored before the switch, since OrderedLevelCategory reads it back.
    stats.SetCurrentLevel(currentLevel);
    switch (OrderedLevelCategory()) {
    case LevelCategoryType::Common:
        stats.SetCurrentCommonLevel(Wrap(currentLevel - bonusLevelsSoFar - 1,
                                         std::min(Count(tuning.commonLevelsSequence), content.CommonLevelsCount())));
        break;
    case LevelCategoryType::Bonus:
        stats.SetCurrentBonusLevel(
            Wrap(bonusLevelsSoFar - 1, std::min(Count(tuning.bonusLevelsSequence), content.BonusLevelsCount())));
        break;
    case LevelCategoryType::Shop:
        stats.SetCurrentShopLevel(0);
        break;
    default:
        break;
    }
}

std::vector<LevelCategoryType> LevelsOrderManager::GenerateLevelCategories() const
{
    auto& stats = GameStats();
    const AbTestData& tuning = AbTestData::Instance();
    Schedule bonus{tuning.firstLevelForShowBonusLevel, tuning.bonusLevelFrequency, stats.IsFirstBonusLevelSpawned()};
    Schedule shop{tuning.firstLevelForShowShopLevel, tuning.shopLevelFrequency, stats.IsFirstShopLevelSpawned()};

    std::vector<LevelCategoryType> categories;
    const auto hasRoom = [&] { return Count(categories) < tuning.levelsCountBetweenLocations; };
    // A step can add two entries, a bonus level and a shop level, so the step number may run
    // behind the length of the list.
    for (int step = 1; hasRoom(); ++step) {
        const size_t countBefore = categories.size();
        if (bonus.TakeTurn(step)) {
            stats.SetIsFirstBonusLevelSpawned(true);
            categories.push_back(LevelCategoryType::Bonus);
        }
        // The room is checked first, so when the list is full the shop takes no turn and its saved
        // flag stays as it was.
        if (hasRoom() && shop.TakeTurn(step)) {
            stats.SetIsFirstShopLevelSpawned(true);
            categories.push_back(LevelCategoryType::Shop);
        }
        // A common level fills only the steps that neither special kind took.
        if (categories.size() == countBefore)
            categories.push_back(LevelCategoryType::Common);
    }
    return categories;
}

// Runs after the counters have moved, so the current indices it prints belong to the levels to be
// played next.
void LevelsOrderManager::LogProgress() const
{
    const auto& stats = GameStats();
    CustomDebug::Log(fmt::format("Level completed:\n"
                                 "completed common levels count: {},\n"
                                 "current common level: {},\n"
                                 "common level count: {};\n"
                                 "\n"
                                 "completed bonus levels count: {},\n"
                                 "current bonus level: {},\n"
                                 "bonus levels count: {}.\n",
                                 stats.CompletedCommonLevelsCount(), stats.CurrentCommonLevel(), CommonLevels().size(),
                                 stats.CompletedBonusLevelsCount(), stats.CurrentBonusLevel(), BonusLevels().size()));
}

} // namespace game::level
