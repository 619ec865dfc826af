#pragma once

#include "game/Vocabulary.h"
#include "platform/physics2d/Body2D.h"

namespace game::level {

class TiledLadder;

/// Carries a prisoner to a ladder, up it and off at one of its exits. It sits on the object that turns.
class ClimbLadderBehaviour final : public Component {
public:
    struct Setup {
        Ref<Body2D> body;
    };

    explicit ClimbLadderBehaviour(Setup setup) : setup_(std::move(setup)) {}

    void ClimbUp(TiledLadder& ladder, Callback<> finishCallback);

private:
    Setup setup_;
};

} // namespace game::level
