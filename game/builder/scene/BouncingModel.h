#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
}

namespace game::builder {

/// A piece of a building or a decoration. Hidden, it has no size; its animator grows it back on the trigger "Bounce".
class BouncingModel : public Component {
public:
    /// With `forced` it is there at once.
    virtual void Show(bool forced);
    void Hide();

protected:
    explicit BouncingModel(Ref<Animator> animator) : animator_(std::move(animator)) {}

private:
    Ref<Animator> animator_;
};

} // namespace game::builder
