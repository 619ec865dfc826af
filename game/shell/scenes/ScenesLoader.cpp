/*
 * Starts an additive load or an unload, with a routine that checks the task once a frame and then
 * calls back.
 */
#include "game/shell/scenes/ScenesLoader.h"

#include "platform/scene/Scenes.h"

namespace game::shell {
namespace {

Routine CallWhenDone(TaskBase task, Callback<> callback)
{
    // Waits before the first test, so even a finished task, as for a scene that is not loaded,
    // calls back on a later frame.
    do {
        co_await NextFrame();
    } while (!task.IsDone());
    callback();
}

} // namespace

void ScenesLoader::LoadScene(const SceneReference& scene, Callback<> callback)
{
    StartRoutine(CallWhenDone(Scenes::LoadAdditive(scene.ScenePath()), std::move(callback)));
}

void ScenesLoader::UnloadScene(const SceneReference& scene, Callback<> callback)
{
    const std::optional<SceneId> loaded = Scenes::Find(scene.ScenePath());
    StartRoutine(CallWhenDone(loaded ? Scenes::Unload(*loaded) : Tasks::Completed(), std::move(callback)));
}

} // namespace game::shell
