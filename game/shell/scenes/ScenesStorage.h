#pragma once

#include "game/Vocabulary.h"
#include "game/shell/scenes/CommonSceneType.h"

#include <map>
#include <string>

namespace game::shell {

/// Names a scene registered with the engine.
struct SceneReference {
    std::string scenePath;

    const std::string& ScenePath() const { return scenePath; }
};

/// Scenes by the enumeration `K`. A reference keeps its address for as long as the storage lives.
template <class K>
class ScenesStorage {
public:
    int ScenesCount() const { return static_cast<int>(scenes_.size()); }
    std::map<K, SceneReference>& Prefabs() { return scenes_; }

    /// Null for an unknown key.
    const SceneReference* TryGetScene(K type) const
    {
        const auto entry = scenes_.find(type);
        return entry == scenes_.end() ? nullptr : &entry->second;
    }

private:
    std::map<K, SceneReference> scenes_;
};

using CommonScenesStorage = ScenesStorage<CommonSceneType>;

} // namespace game::shell
