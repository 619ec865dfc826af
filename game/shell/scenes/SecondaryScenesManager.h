#pragma once

#include "game/shell/catalogue/CatalogueKey.h"
#include "game/shell/managers/SimpleManager.h"
#include "game/shell/scenes/ScenesStorage.h"

namespace game::shell {

/// Shows one 3D scene at a time behind the screens. Showing a scene does not unload the current one: hide it first.
class SecondaryScenesManager final : public SimpleManager {
public:
    /// With a fade, the callback runs while the screen is still covered. For the current scene it runs at once.
    void ShowScene(const CatalogueKey& sceneType, Callback<> sceneLoadedCallback, bool shouldFade);

    /// With a fade, the screen uncovers while the scene unloads. Without a scene the callback runs at once.
    void HideCurrentScene(Callback<> sceneUnloadedCallback, bool shouldFade);

private:
    void LoadUnderCover(const SceneReference& scene, const Callback<>& sceneLoadedCallback);
    void Unload(const SceneReference& scene, const Callback<>& sceneUnloadedCallback);

    /// One of the catalogue's references, which live as long as the application.
    const SceneReference* currentScene_ = nullptr;
};

} // namespace game::shell
