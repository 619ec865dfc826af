#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <vector>

namespace platform {
class SceneObject;
}

namespace game::level {

class BaseCollectableObject;
class GameplayKey;
class GoldBar;
class TreasureBase;

/// The pickups of a level. It counts those that are taken and saves their indices, so that a replay of the level no
/// longer offers them; their order in the template is therefore part of the saved game.
class LevelPickups final : public Trackable {
public:
    Event<> OnTreasurePickedUp;

    /// Forgets what was collected, of every kind.
    static void RemoveCollectableKeys();

    /// Lists the pickups under `level`, in hierarchy order.
    void Fill(const SceneObject& level);
    /// Removes what an earlier attempt collected, and listens to the rest.
    void Initialize();
    void Deinitialize();

private:
    template <class Pickup>
    void Watch(const std::vector<Ref<Pickup>>& pickups, const char* key, Callback<> count);

    std::vector<Ref<GameplayKey>> keys_;
    std::vector<Ref<TreasureBase>> treasures_;
    std::vector<Ref<BaseCollectableObject>> collectableObjects_;
    std::vector<Ref<GoldBar>> goldBars_;
};

} // namespace game::level
