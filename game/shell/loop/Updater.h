#pragma once

#include "game/Vocabulary.h"
#include "game/shell/utilities/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/tasks/Routine.h"

#include <memory>
#include <vector>

namespace game::shell {

/// Called once a frame with its scaled length, while registered with the `Updater`.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void CustomUpdate(float deltaTime) = 0;
};

/// Called once a physics step, while registered with the `Updater`.
class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void CustomFixedUpdate(float fixedDeltaTime) = 0;
};

/// Called once a frame after every `IUpdatable`, while registered with the `Updater`.
class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;
    virtual void CustomLateUpdate(float deltaTime) = 0;
};

/// The game's main loop, which stands still during start-up and while the game is paused. A pass calls objects in
/// order of registration, skips destroyed ones and ends when one throws. A change shows from the next pass.
class Updater final : public Singleton<Updater>, public IUpdatable, public IFixedUpdatable, public ILateUpdatable {
public:
    /// For each of the three interfaces that `object` implements. Registered twice, it is called twice.
    void Register(Trackable* object);
    /// Takes back the latest registration, if there is one.
    void Unregister(Trackable* object);

    void CustomUpdate(float deltaTime) override;
    void CustomFixedUpdate(float fixedDeltaTime) override;
    void CustomLateUpdate(float deltaTime) override;

private:
    /// Copied on write while a pass holds it, so that a pass never allocates.
    template <class Interface>
    using List = std::shared_ptr<std::vector<Ref<Interface>>>;

    List<IUpdatable> onUpdate_;
    List<IFixedUpdatable> onFixedUpdate_;
    List<ILateUpdatable> onLateUpdate_;
};

/// Registers `object` with the `Updater` once the frame has ended, when whatever it stands on has been built. Run it
/// with the object's own `StartRoutine`, so that it ends with the object.
Routine RegisterAtEndOfFrame(Trackable* object);

} // namespace game::shell
