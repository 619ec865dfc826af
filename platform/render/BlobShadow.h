#pragma once

#include "platform/render/Drawable.h"

namespace platform {

/// A soft dark ellipse that lies in its object's xz plane, just above the origin.
class BlobShadow final : public Drawable {
public:
    struct Setup {
        /// Along x and z.
        Vec2 size{1, 1};
        float opacity = 0.35f;
    };

    explicit BlobShadow(Setup setup);

    float Opacity() const { return setup_.opacity; }
    void SetOpacity(float opacity) { setup_.opacity = opacity; }

    void Draw(const View& view, DrawList& list) override;

private:
    Setup setup_;
};

} // namespace platform
