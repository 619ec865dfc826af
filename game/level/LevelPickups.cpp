/*
 * Matches the pickups found under a level with the indices saved by earlier attempts. Fill must
 * come first, because a pickup's place in its list is the index that is saved. Initialize then
 * puts away what was already taken and subscribes to the rest, and each later pickup is counted
 * and its index stored. Deinitialize drops the subscriptions that are left.
 */
#include "game/level/LevelPickups.h"

#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "game/level/objects/pickups/BaseCollectableObject.h"
#include "game/level/objects/pickups/GameplayKey.h"
#include "game/level/objects/pickups/GoldBar.h"
#include "game/level/objects/pickups/TreasureBase.h"
#include "game/shell/objects/PoolableObjectHelper.h"
#include "game/shell/state/GamePrefs.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/scene/SceneObject.h"

namespace game::level {
namespace {

std::vector<int> CollectedIndices(const char* key)
{
    return CustomPlayerPrefs::GetObjectValue<std::vector<int>>(key);
}

void StoreCollected(const char* key, int index)
{
    std::vector<int> indices = CollectedIndices(key);
    indices.push_back(index);
    CustomPlayerPrefs::SetObjectValue(key, indices);
}

// Serves both the treasures and the plain collectable objects, so the two kinds share one count.
void CountTreasure()
{
    GameStats().SetCollectedTreasuresOnCurrentLevel(GameStats().CollectedTreasuresOnCurrentLevel() + 1);
}

void CountGoldBar()
{
    GameStats().SetCollectedGoldBarsOnCurrentLevel(GameStats().CollectedGoldBarsOnCurrentLevel() + 1);
}

template <class Pickup>
void Collect(const SceneObject& level, std::vector<Ref<Pickup>>& pickups)
{
    const std::vector<Pickup*> found = level.GetAllInChildren<Pickup>();
    pickups.assign(found.begin(), found.end());
}

} // namespace

void LevelPickups::RemoveCollectableKeys()
{
    // A deleted list reads as empty, so the next Initialize offers the pickups again. Those
    // already put away in a running level stay away.
    for (const char* key : {GamePrefs::CollectedKeys, GamePrefs::CollectedTreasures,
                            GamePrefs::CollectedCollectableObjects, GamePrefs::CollectedGoldBars})
        CustomPlayerPrefs::DeleteKey(key);
}

void LevelPickups::Fill(const SceneObject& level)
{
    Collect(level, keys_);
    Collect(level, treasures_);
    Collect(level, collectableObjects_);
    Collect(level, goldBars_);
}

void LevelPickups::Initialize()
{
    const auto onTreasure = [this] {
        // Counted before the event, so listeners see the new total. The index is saved only after
        // they return.
        CountTreasure();
        OnTreasurePickedUp.Raise();
    };
    // A key credits the player by itself.
    Watch(keys_, GamePrefs::CollectedKeys, {});
    Watch(treasures_, GamePrefs::CollectedTreasures, {this, onTreasure});
    Watch(collectableObjects_, GamePrefs::CollectedCollectableObjects, &CountTreasure);
    Watch(goldBars_, GamePrefs::CollectedGoldBars, &CountGoldBar);
}

void LevelPickups::Deinitialize()
{
    const auto release = [this](const auto& pickups) {
        // A pickup may be gone by now, hence the check.
        for (const auto& pickup : pickups)
            if (pickup)
                pickup->OnPickedUp.UnsubscribeAll(this);
    };
    release(keys_);
    release(treasures_);
    release(collectableObjects_);
    release(goldBars_);
}

template <class Pickup>
void LevelPickups::Watch(const std::vector<Ref<Pickup>>& pickups, const char* key, Callback<> count)
{
    const std::vector<int> collected = CollectedIndices(key);
    for (int index = 0; index < std::ssize(pickups); ++index) {
        Pickup* pickup = pickups[index];
        if (!pickup)
            continue;
        // With {0, 2} saved and four pickups, 0 and 2 are put away while 1 and 3 are watched. Null
        // entries are skipped but still use up their index.
        if (std::ranges::find(collected, index) != collected.end()) {
            PoolableObjectHelper::Restore(pickup->GetObject());
            continue;
        }
        pickup->OnPickedUp.Subscribe(this, [this, key, index, count](Pickup& taken) {
            // Dropping the subscription first keeps one pickup from being counted or stored twice.
            taken.OnPickedUp.UnsubscribeAll(this);
            count();
            StoreCollected(key, index);
        });
    }
}

} // namespace game::level
