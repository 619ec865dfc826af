#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {

/// One sun and a soft sky. With the defaults, a face turned to -z shows very nearly its own colour.
struct Lighting {
    /// The way the sunlight travels.
    Vec3 direction{0.36f, -0.66f, 0.66f};
    Color sun{0.44f, 0.41f, 0.34f};
    /// The light from above, and what the ground throws back.
    Color sky{0.74f, 0.76f, 0.82f};
    Color bounce{0.58f, 0.54f, 0.58f};
};

/// Lights what the cameras of its scene see; its direction turns with its object. A scene without an active light has
/// the default one.
class Light final : public Component {
public:
    using Setup = Lighting;

    explicit Light(Setup setup = {}) : setup_(setup) {}

    Lighting WorldLighting() const;

private:
    Setup setup_;
};

} // namespace platform
