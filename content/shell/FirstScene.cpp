/*
 * Takes the loader's camera and the loader from the catalogue and hands both to a new
 * `ApplicationManager`, so their templates must be registered before the scene is built.
 */
#include "content/shell/FirstScene.h"

#include "game/shell/application/ApplicationManager.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/ui/LoaderScreen.h"

namespace content {

void BuildFirstScene(SceneObject& root)
{
    // Throws on a template that is not registered, so the manager is not created with a null
    // loader or camera.
    const auto create = [&root](CommonPrefabType type) {
        const TemplatePtr prefab = ContentStorage::Instance().PrefabByType(type);
        if (!prefab)
            throw std::runtime_error(fmt::format("The first scene needs the template {}.", type));
        return &prefab->Instantiate(&root.GetTransform());
    };
    SceneObject* fakeCamera = create(CommonPrefabType::LoaderFakeCamera);
    SceneObject* loader = create(CommonPrefabType::Loader);

    root.AddChild("ApplicationManager")
        .Add<ApplicationManager>({.fakeCamera = fakeCamera, .loaderScreen = loader->Get<ui::LoaderScreen>()});
}

} // namespace content
