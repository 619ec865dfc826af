#pragma once

#include "game/level/objects/CollisionReporter.h"
#include "platform/core/Event.h"

namespace game::level {

/// Reports every prisoner who enters it, and stays where it is.
class BaseCollectableObject : public Component, public ITriggerEnterReceiver {
public:
    Event<BaseCollectableObject&> OnPickedUp;

    void ProcessTriggerEnter2D(CollisionReporter& reporter, Collider2D& collider) override;

protected:
    virtual void PickUp() { OnPickedUp.Raise(*this); }
};

} // namespace game::level
