/*
 * Runs the start and frame hooks of components and carries out destruction. Enabling a component
 * lists it here; each frame pass first runs the start hooks that are due, then walks `updating_`.
 * Destruction has two stages: hooks run and handles are emptied at once, while the memory waits in
 * the graveyard for `EndFrame`. That lets hooks keep using plain pointers, and it means `EndFrame`
 * must not be called from inside a pass.
 */
#include "platform/scene/SceneLoop.h"

#include "platform/core/Log.h"

namespace platform {

SceneLoop& SceneLoop::Instance()
{
    // Never destroyed: `Engine::Shutdown` empties it, and statics that die later may still ask it to destroy things.
    static SceneLoop& loop = *new SceneLoop;
    return loop;
}

SceneObject& SceneLoop::Adopt(std::unique_ptr<SceneObject> object)
{
    SceneObject* key = object.get();
    return *(objects_[key] = std::move(object));
}

void SceneLoop::List(Component& component)
{
    // Disabling and enabling again before the start lists a component twice; `Start` checks
    // `started_`, so its hook still runs once.
    if (!component.started_)
        unstarted_.emplace_back(&component);
    if (component.frameHooks_ && !std::exchange(component.listed_, true))
        updating_[component.InstanceId()] = &component;
}

void SceneLoop::Start(Component& component)
{
    // A component that is disabled by now stays unstarted, and `List` queues it again when it is
    // next enabled.
    if (component.running_ && !std::exchange(component.started_, true))
        Guarded([&] { component.OnStart(); });
}

void SceneLoop::RunStartHooks()
{
    // Start hooks may enable more components. Those land in the emptied list and are started in a
    // further round of this call.
    while (!unstarted_.empty())
        for (Component* component : std::exchange(unstarted_, {}))
            if (component)
                Start(*component);
}

// A default hook clears its own bit, so it is called once at most. For a component that overrides
// none, `frameHooks_` goes from 7 to 6 after a fixed update, to 4 after an update and to 0 after a
// late update, and `EndFrame` then drops it.
template <void (Component::*Hook)()>
void SceneLoop::RunFrameHook(Component::FrameHook hook)
{
    RunStartHooks();
    // Entries are only erased in `EndFrame`, so hooks may create and destroy freely. A component enabled during the
    // pass has not started and waits for the next one.
    for (const auto& [id, component] : updating_)
        if (component->running_ && component->started_ && (component->frameHooks_ & hook))
            Guarded([component] { (component->*Hook)(); });
}

void SceneLoop::RunFixedUpdates()
{
    RunFrameHook<&Component::OnFixedUpdate>(Component::kFixedUpdate);
}

void SceneLoop::RunUpdates()
{
    RunFrameHook<&Component::OnUpdate>(Component::kUpdate);
}

void SceneLoop::RunLateUpdates()
{
    RunFrameHook<&Component::OnLateUpdate>(Component::kLateUpdate);
}

void SceneLoop::RunPauseHooks(bool isPaused)
{
    // This walks a snapshot, so a hook may destroy components further on; `IsAlive` skips those.
    for (Component* component : SceneObject::AllComponents(Search::ActiveOnly))
        if (component->IsAlive())
            Guarded([&] { component->OnApplicationPause(isPaused); });
}

void SceneLoop::RunQuitHooks()
{
    for (Component* component : SceneObject::AllComponents(Search::ActiveOnly))
        if (component->IsAlive())
            Guarded([&] { component->OnApplicationQuit(); });
}

void SceneLoop::DestroyTrees(const std::vector<Transform*>& roots)
{
    std::vector<SceneObject*> trees;
    for (Transform* root : roots) {
        SceneObject& tree = root->GetObject();
        // Skips trees whose destruction has begun, so a destroy call from within a hook does not
        // run it twice.
        if (!std::exchange(tree.dying_, true))
            trees.push_back(&tree);
    }
    // All trees are marked before the first hook runs, so a hook in one already sees the others as
    // being destroyed.
    for (SceneObject* tree : trees)
        tree->MarkDying();
    for (SceneObject* tree : trees)
        tree->RefreshActive();
    for (SceneObject* tree : trees)
        for (Component* component : tree->ComponentsInChildren(Search::IncludeInactive))
            if (component->IsAlive())
                component->RunDestroyHook();
    for (SceneObject* tree : trees) {
        // If the list held both an object and its ancestor, releasing the ancestor has released
        // this one too.
        if (!tree->IsAlive())
            continue;
        // Read before unlinking, which cuts the tie to the parent.
        Transform* parent = tree->transform_->Parent();
        tree->transform_->Unlink();
        tree->Release();
        if (parent)
            parent->NotifyChildrenChanged();
    }
}

void SceneLoop::Bury(SceneObject& object)
{
    graveyard_.push_back(std::move(objects_.extract(&object).mapped()));
}

void SceneLoop::EndFrame()
{
    // Destructors may doom more, as when a template goes and takes its prototype along.
    do {
        // Destroy hooks may doom more, so both lists are taken and emptied until nothing new
        // arrives.
        while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
            for (Component* component : std::exchange(doomedComponents_, {}))
                if (component)
                    component->DestroyImmediate();
            for (SceneObject* object : std::exchange(doomedObjects_, {}))
                if (object)
                    object->DestroyImmediate();
        }
        // Has to come before the graveyard is emptied: destroyed components are no longer running
        // and leave here, or `updating_` would keep pointers to freed memory.
        std::erase_if(updating_, [](const auto& entry) {
            Component& component = *entry.second;
            component.listed_ = component.running_ && component.frameHooks_;
            return !component.listed_;
        });
        std::exchange(graveyard_, {}).clear();
    } while (!graveyard_.empty() || !doomedObjects_.empty() || !doomedComponents_.empty());
}

void SceneLoop::DestroyEverything()
{
    // Destroy hooks may create objects; a chain of them that never ends is cut off.
    constexpr int kMostRounds = 16;
    for (int round = 0; round < kMostRounds && !objects_.empty(); ++round) {
        // `roots_` shrinks during this call, which is fine because the trees are copied to a list
        // of their own before any hook runs.
        DestroyTrees(roots_);
        std::vector<Transform*> prototypes;
        // Prototypes are unlinked and so not among the roots; only the owner map still reaches
        // them.
        for (const auto& [object, owner] : objects_)
            if (object->isPrototype_)
                prototypes.push_back(object->transform_);
        DestroyTrees(prototypes);
        EndFrame();
    }
    unstarted_.clear();
}

} // namespace platform
