#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
}

namespace game::level {

class LevelFinishWidget;

/// A part of the car that makes the stars widget and keeps it over an anchor on the screen.
class LevelFinishWidgetController final : public Component {
public:
    struct Setup {
        Ref<Transform> widgetAnchor;
    };

    static constexpr float MoveLerpFactor = 0.9f;

    explicit LevelFinishWidgetController(Setup setup) : setup_(std::move(setup)) {}

    /// Null before the first frame.
    LevelFinishWidget* Widget() const { return levelFinishWidget_; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Setup setup_;
    Ref<Camera> mainCamera_;
    Ref<LevelFinishWidget> levelFinishWidget_;
};

} // namespace game::level
