#pragma once

#include "game/level/dressing/CustomColorScheme.h"
#include "platform/scene/Component.h"

namespace game::level {

class LevelBase;

/// A piece of scenery that takes its colours from the current palette whenever a level is created while it is enabled.
class SchemeDressed : public Component {
protected:
    virtual void ApplyColorScheme(const CustomColorScheme& colorScheme) = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelManager_OnLevelCreated(LevelBase& level);
};

} // namespace game::level
