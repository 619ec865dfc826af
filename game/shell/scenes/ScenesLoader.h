#pragma once

#include "game/shell/managers/SimpleManager.h"
#include "game/shell/scenes/ScenesStorage.h"

namespace game::shell {

/// Loads scenes beside the main one and unloads them. The callbacks run on a later frame.
class ScenesLoader final : public SimpleManager {
public:
    void LoadScene(const SceneReference& scene, Callback<> callback = {});
    void UnloadScene(const SceneReference& scene, Callback<> callback = {});
};

} // namespace game::shell
