#pragma once

#include "game/Vocabulary.h"
#include "game/level/characters/HealthBarType.h"
#include "platform/scene/Component.h"

namespace game::level {
class FightingBehaviour;
}

namespace game::ui {

class HealthBar;

/// A part of a fighter that keeps a health bar over it and in step with it. The game leaves the bars hidden.
class GuiHealthController final : public Component {
public:
    static constexpr float LerpFactor = 0.1f;

    struct Setup {
        Ref<level::FightingBehaviour> fightingBehaviour;
        level::HealthBarType healthBarType = level::HealthBarType::None;
    };

    explicit GuiHealthController(Setup setup) : setup_(std::move(setup)) {}

    HealthBar* Bar() const { return healthBar_; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void FightingBehaviour_OnHealthPointsChanged(level::FightingBehaviour& fighter);

    Setup setup_;
    Ref<HealthBar> healthBar_;
};

} // namespace game::ui
