#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Picture;
}

namespace game::builder {

/// The two ends of the start screen's progress bar: where the player is, and where they go next.
class LocationsProgressWidget final : public Component {
public:
    struct Setup {
        Ref<Picture> currentLocationImage;
        Ref<Picture> nextLocationImage;
    };

    explicit LocationsProgressWidget(Setup setup) : setup_(std::move(setup)) {}

    void Initialize();
    void Deinitialize() {}

private:
    Setup setup_;
};

} // namespace game::builder
