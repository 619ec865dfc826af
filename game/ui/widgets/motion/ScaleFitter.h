#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace game::ui {

/// Shrinks an interface element that is too large for its parent, at its start and on demand. It never enlarges.
class ScaleFitter : public Component {
public:
    void Apply() { ScaleToFit(); }
    /// Brings the layout up to date. False when the element or its parent has no rectangle.
    virtual bool ScaleToFit();

protected:
    ScaleFitter() = default;
    /// Axis 0 fits the width and 1 the height.
    bool ScaleToFitAlong(int axis);

private:
    void OnStart() override { Apply(); }
};

class VerticalScaleFitter final : public ScaleFitter {
public:
    bool ScaleToFit() override { return ScaleToFitAlong(1); }
};

class HorizontalScaleFitter final : public ScaleFitter {
public:
    bool ScaleToFit() override { return ScaleToFitAlong(0); }
};

} // namespace game::ui
