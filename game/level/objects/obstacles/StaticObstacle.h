#pragma once

#include "game/level/objects/obstacles/BaseObstacle.h"

namespace game::level {

/// A wall that stands until it is blown up or drilled through.
class StaticObstacle final : public BaseObstacle {
public:
    explicit StaticObstacle(Setup setup) : BaseObstacle(std::move(setup)) {}

private:
    void ApplyColorScheme(const CustomColorScheme& colorScheme) override
    {
        TintSharedMaterials(Renderers(), colorScheme.staticObstaclesColor);
    }
};

} // namespace game::level
