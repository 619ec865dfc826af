#pragma once

#include "platform/math/Color.h"
#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {

class Painter;

/// Something that a canvas draws in its object's rectangle, in hierarchy order, while it is enabled.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// Whether a press on the rectangle stops here, however transparent it is.
    bool CatchesPointer() const { return catchesPointer_; }
    void SetCatchesPointer(bool catches) { catchesPointer_ = catches; }

    virtual void Paint(Painter& painter, const Rect& rect) = 0;

protected:
    Graphic(Color color, bool catchesPointer) : color_(color), catchesPointer_(catchesPointer) {}

private:
    Color color_;
    bool catchesPointer_;
};

} // namespace platform
