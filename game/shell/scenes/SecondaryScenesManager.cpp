/*
 * Remembers the scene on show and passes loads and unloads to the ScenesLoader, directly or behind
 * a screen fade. The scene counts as current from the moment its load is requested until its
 * unload is done.
 */
#include "game/shell/scenes/SecondaryScenesManager.h"

#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/scenes/ScenesLoader.h"
#include "game/ui/IUiManager.h"
#include "platform/core/Log.h"

namespace game::shell {

void SecondaryScenesManager::ShowScene(const CatalogueKey& sceneType, Callback<> sceneLoadedCallback, bool shouldFade)
{
    const SceneReference* scene = ContentStorage::Instance().SceneByType(sceneType);
    if (!scene && currentScene_)
        Log::Error("The catalogue has no scene {}.", sceneType.name);
    // Compares addresses, which works because the catalogue's references stay in place. The
    // callback runs here too, so a caller waiting for it can go on.
    if (!scene || scene == currentScene_) {
        sceneLoadedCallback();
        return;
    }

    currentScene_ = scene;
    // The lambda holds copies of the pointer and the callback, because the fade may run it after
    // this method has returned.
    if (shouldFade)
        ui::Ui().FadeIn({this, [=, this] { LoadUnderCover(*scene, sceneLoadedCallback); }});
    else
        Game().Scenes()->LoadScene(*scene, std::move(sceneLoadedCallback));
}

void SecondaryScenesManager::LoadUnderCover(const SceneReference& scene, const Callback<>& sceneLoadedCallback)
{
    const auto uncover = [sceneLoadedCallback] {
        // Runs before FadeOut, so that what the callback sets up is in place when the screen
        // uncovers.
        Guarded(sceneLoadedCallback);
        ui::Ui().FadeOut();
    };
    Game().Scenes()->LoadScene(scene, {this, uncover});
}

void SecondaryScenesManager::HideCurrentScene(Callback<> sceneUnloadedCallback, bool shouldFade)
{
    const SceneReference* scene = currentScene_;
    if (!scene)
        sceneUnloadedCallback();
    else if (shouldFade)
        ui::Ui().FadeInOut({this, [=, this] { Unload(*scene, sceneUnloadedCallback); }});
    else
        Unload(*scene, sceneUnloadedCallback);
}

void SecondaryScenesManager::Unload(const SceneReference& scene, const Callback<>& sceneUnloadedCallback)
{
    const auto forget = [this, sceneUnloadedCallback] {
        // Cleared before the callback, which may then show a scene, even the same one. Clearing
        // afterwards would wipe out the scene just set.
        currentScene_ = nullptr;
        sceneUnloadedCallback();
    };
    Game().Scenes()->UnloadScene(scene, {this, forget});
}

} // namespace game::shell
