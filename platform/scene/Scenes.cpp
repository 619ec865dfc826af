/*
 * Maps scene names to builders and scene ids to the names loaded under them. Both ways of loading
 * end in Build, which fills a template's root object, tags it with the scene id and instantiates
 * it. The objects themselves are held by SceneLoop; a scene's roots are found again by comparing
 * that tag. A builder must be registered before its name is loaded.
 */
#include "platform/scene/Scenes.h"

#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneLoop.h"

namespace platform {
namespace {

OrderedMap<std::string, Scenes::Builder> builders;
// The first scene's id counts as loaded before any Build has run.
OrderedMap<SceneId, std::string> loaded{{SceneId::First, ""}};
// Only ever incremented, and before use, so an id is not handed out again after an unload or a
// failed build.
int lastSceneId = static_cast<int>(SceneId::First);

} // namespace

void Scenes::Register(std::string name, Builder builder)
{
    builders.insert_or_assign(name, std::move(builder));
}

bool Scenes::IsRegistered(std::string_view name)
{
    return builders.contains(std::string(name));
}

void Scenes::Build(const std::string& name, SceneId scene)
{
    if (!IsRegistered(name))
        throw std::invalid_argument(fmt::format("There is no scene called '{}'", name));
    const TemplatePtr contents = MakeTemplate(name, [&](SceneObject& root) {
        root.scene_ = scene;
        // Runs a copy, so a builder that registers its own name again does not replace the
        // function being executed.
        Builder(builders.at(name))(root);
        loaded.insert_or_assign(scene, name);
    });
    contents->Instantiate();
}

void Scenes::LoadFirst(const std::string& name)
{
    Build(name, SceneId::First);
}

Task<SceneId> Scenes::LoadAdditive(std::string name)
{
    co_await Tasks::Delay(0);
    const auto scene = static_cast<SceneId>(++lastSceneId);
    try {
        Build(name, scene);
    } catch (...) {
        Log::CurrentException();
        throw;
    }
    co_return scene;
}

Task<> Scenes::Unload(SceneId scene)
{
    co_await Tasks::Delay(0);
    // Erasing first makes IsLoaded false before any object goes, and a second Unload of the same
    // id stops here.
    if (loaded.erase(scene) == 0)
        co_return;
    std::vector<Transform*> roots;
    for (SceneObject* root : RootObjects(scene))
        roots.push_back(&root->GetTransform());
    SceneLoop::Instance().DestroyTrees(roots);
}

std::optional<SceneId> Scenes::Find(std::string_view name)
{
    std::optional<SceneId> latest;
    // Each match overwrites the one before, so the last in map order wins.
    for (const auto& [scene, sceneName] : loaded)
        if (sceneName == name)
            latest = scene;
    return latest;
}

bool Scenes::IsLoaded(SceneId scene)
{
    return loaded.contains(scene);
}

std::vector<SceneId> Scenes::Loaded()
{
    std::vector<SceneId> scenes;
    for (const auto& [scene, name] : loaded)
        scenes.push_back(scene);
    return scenes;
}

std::vector<SceneObject*> Scenes::RootObjects(SceneId scene)
{
    std::vector<SceneObject*> objects;
    for (Transform* root : Roots())
        if (root->GetObject().scene_ == scene)
            objects.push_back(&root->GetObject());
    return objects;
}

const std::vector<Transform*>& Scenes::Roots()
{
    return SceneLoop::Instance().Roots();
}

int Scenes::ObjectCount()
{
    return SceneLoop::Instance().ObjectCount();
}

} // namespace platform
