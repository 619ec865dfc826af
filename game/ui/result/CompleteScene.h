#pragma once

#include "game/Vocabulary.h"
#include "game/level/dressing/BaseTiledBackground.h"
#include "game/ui/result/RandomDanceController.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class Camera;
class Renderer;
} // namespace platform

namespace game::level {
class CharacterSkinChanger;
}

/// The small 3D scenes behind the result and chest screens. Each dresses itself once, when it is made.
namespace game::ui::CompleteScene {

/// A dancing prisoner.
class Character final : public Component {
public:
    struct Setup {
        Ref<Animator> animator;
        Ref<level::CharacterSkinChanger> skinChanger;
    };

    explicit Character(Setup setup) : setup_(std::move(setup)) {}

    /// Hides the bag.
    void Initialize();
    void SetCurrentDanceType(DanceType dance);
    level::CharacterSkinChanger& SkinChanger() const { return *setup_.skinChanger; }

private:
    Setup setup_;
};

class CameraController final : public Component {
public:
    struct Setup {
        Ref<Camera> mainCamera;
    };

    explicit CameraController(Setup setup) : setup_(std::move(setup)) {}

    Camera& MainCamera() const { return *setup_.mainCamera; }

private:
    Setup setup_;
};

/// The root of a scene: puts all its dancers into the player's skin and gives them one dance.
class SceneController : public Component {
public:
    const std::vector<Ref<Character>>& Characters() const { return characters_; }
    /// The last step of a scene's template: finds the parts under this object.
    virtual void FillFields();

protected:
    void OnCreate() override;

private:
    std::vector<Ref<Character>> characters_;
};

/// The dancers carry their loot.
class BonusSceneController final : public SceneController {
private:
    void OnCreate() override;
};

/// Also takes the colours of the current location.
class CommonSceneController : public SceneController {
public:
    struct Setup {
        std::vector<Ref<Renderer>> roadRenderers;
    };

    explicit CommonSceneController(Setup setup) : setup_(std::move(setup)) {}

    void FillFields() override;
    /// For templates: everything under that root, but for the road, takes the prison's colour.
    void FillEnvironmentRenderers(const SceneObject& environmentRoot);

protected:
    void OnStart() override;

private:
    Setup setup_;
    std::vector<Ref<Renderer>> environmentRenderers_;
    Ref<CameraController> cameraController_;
};

/// Opens with a fanfare.
class NewCarSceneController final : public CommonSceneController {
public:
    using CommonSceneController::CommonSceneController;

private:
    void OnStart() override;
};

/// The location's scenery behind the scene.
class TiledBackground final : public level::BaseTiledBackground {
public:
    using BaseTiledBackground::BaseTiledBackground;

private:
    TemplatePtr CurrentTilePrefab() const override;
};

} // namespace game::ui::CompleteScene
