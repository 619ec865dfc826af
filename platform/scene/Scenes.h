#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <optional>

namespace platform {

/// The named scenes and which of them are loaded. A scene is one root object, filled like a template.
class Scenes {
public:
    using Builder = std::function<void(SceneObject& root)>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);

    /// Builds the scene that the application starts in, at once.
    static void LoadFirst(const std::string& name);
    /// Adds a scene beside the loaded ones on a later frame. An unknown name is logged and fails the task.
    static Task<SceneId> LoadAdditive(std::string name);
    /// Destroys the scene's objects on a later frame. A scene that is not loaded is ignored.
    static Task<> Unload(SceneId scene);

    /// The scene most recently loaded under that name.
    static std::optional<SceneId> Find(std::string_view name);
    static bool IsLoaded(SceneId scene);
    static std::vector<SceneId> Loaded();
    static std::vector<SceneObject*> RootObjects(SceneId scene);
    /// The root objects of every scene, in order.
    static const std::vector<Transform*>& Roots();
    /// Scene objects alive, active or not.
    static int ObjectCount();

private:
    static void Build(const std::string& name, SceneId scene);
};

} // namespace platform
