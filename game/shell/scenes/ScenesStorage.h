#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/Vocabulary.h"
#include "game/shell/scenes/CommonSceneType.h"

#include <string>

namespace game::shell {

/// Names a scene registered with the engine.
struct SceneReference {
    std::string scenePath;

    const std::string& ScenePath() const { return scenePath; }
};

/// Scenes by the enumeration `K`.
template <class K>
class ScenesStorage {
public:
    int ScenesCount() const { return scenes_.Count(); }
    SerializableDictionary<K, SceneReference>& Prefabs() { return scenes_; }

    /// Null for an unknown key. The reference lasts until an entry is added.
    const SceneReference* TryGetScene(K type) const { return scenes_.TryGetValue(type); }

private:
    SerializableDictionary<K, SceneReference> scenes_;
};

using AssetLinkByCommonSceneTypeDictionary = SerializableDictionary<CommonSceneType, SceneReference>;
using CommonScenesStorage = ScenesStorage<CommonSceneType>;

} // namespace game::shell
