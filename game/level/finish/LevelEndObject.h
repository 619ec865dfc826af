#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

namespace game::level {

class InGameCar;
class VirtualCamera;

/// The end of a level: the escape car and the shot that frames it.
class LevelEndObject final : public Component {
public:
    struct Setup {
        Ref<InGameCar> car;
        Ref<VirtualCamera> virtualCamera;
    };

    explicit LevelEndObject(Setup setup) : setup_(std::move(setup)) {}

    InGameCar* CarObject() const { return setup_.car; }
    VirtualCamera* GetVirtualCamera() const { return setup_.virtualCamera; }

    /// Lets the stars over the car finish appearing and shrink away, then drives off by `distance`.
    /// The callbacks run when the car starts and when it is gone.
    void LeaveLevel(float distance, Callback<> startCallback, Callback<> finishCallback);

private:
    Setup setup_;
};

} // namespace game::level
