#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace game::level {

class RegionGenerator;

/// A hole that a region has from the start, placed as a child of the region. Either kind clears 0.7 of its measure.
class Stamp final : public Component {
public:
    enum class CutterType { Circle, Rectangle };

    struct Setup {
        CutterType cutterType = CutterType::Circle;
        float radius = 1;
        Vec2 size{1, 1};
    };

    explicit Stamp(Setup setup) : setup_(setup) {}

    /// The corners of the cleared rectangle, in world space.
    Vec3 LeftTop() const { return Corner(-1, 1); }
    Vec3 RightTop() const { return Corner(1, 1); }
    Vec3 LeftBottom() const { return Corner(-1, -1); }
    Vec3 RightBottom() const { return Corner(1, -1); }

    /// Changes the densities only.
    void CutStamp(RegionGenerator& myRegion) const;

private:
    Vec3 Corner(float xSide, float ySide) const;

    Setup setup_;
};

} // namespace game::level
