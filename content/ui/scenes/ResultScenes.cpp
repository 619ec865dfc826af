/*
 * Assembles three scenes under a given root: dancers and a car on a roadside, dancers in a vault,
 * and a car on a turntable by the roadside. Each builder places a camera, adds scenery from sets
 * and gives the root one controller. AddRoadside serves two of them and takes the controller's
 * class as its template argument. Components are handed pointers to other objects, so those
 * objects are created first.
 */
#include "content/characters/CharacterBody.h"
#include "content/ui/UiTemplates.h"
#include "content/ui/scenes/SceneModels.h"
#include "game/level/LevelManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/result/CompleteCars.h"
#include "game/ui/result/CompleteScene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

namespace scene = ui::CompleteScene;

void AddCamera(SceneObject& root, Vec3 position, Vec3 target, Color background = {})
{
    SceneObject& object = root.AddChild("Camera", position);
    object.GetTransform().SetLocalRotation(LookRotation(target - position));
    Camera& camera = object.Add<Camera>({.backgroundColor = background, .fieldOfView = 38, .farClip = 200});
    object.Add<scene::CameraController>({.mainCamera = &camera});
}

/// The prisoners who got away from the level just won, side by side in a shallow arc whose middle stands nearest the
/// camera, each turned a little outwards.
void AddDancers(SceneObject& root)
{
    constexpr float kSpacing = 2.1f;
    // A longer row than three closes up, so that its ends stay clear of the edges of the narrowest view.
    constexpr float kWidestRow = 5.4f;
    constexpr float kNearest = -0.5f;
    constexpr float kStepBack = 1.2f;
    // With no finished characters, one dancer still appears.
    const int count = std::max(1, Game().Level()->LastLevelInfo().FinishedCharactersCount());
    // Three dancers keep the full 2.1, since 5.4 / 2 = 2.7 is more; four close up to 5.4 / 3 = 1.8
    // and stand at x = -2.7, -0.9, 0.9 and 2.7. The zero for a lone dancer avoids dividing by
    // zero.
    const float spacing = count > 1 ? std::min(kSpacing, kWidestRow / static_cast<float>(count - 1)) : 0;
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
        SceneObject& dancer = root.AddChild("Dancer", {x, 0, kNearest + kStepBack * std::abs(x) / kSpacing});
        dancer.GetTransform().SetLocalEulerAngles({0, 180 + x * 7, 0});
        const CharacterBody body = BuildDancerBody(dancer);
        dancer.Add<scene::Character>({.animator = &body.animator, .skinChanger = body.skinChanger});
    }
}

/// The road outside the prison, dressed by a controller of that class.
template <class Controller>
void AddRoadside(SceneObject& root)
{
    constexpr float kSkylineWidth = 40;

    sets::Roadside().AddTo(root.AddChild("Roadside"));
    sets::PrisonTrim().AddTo(root.AddChild("PrisonTrim"));
    // The walls and the road go under this node because it is the one passed to
    // FillEnvironmentRenderers; the meadow and the trim have their own paint and stay outside it.
    SceneObject& environment = root.AddChild("Environment");
    sets::PrisonWalls().AddTo(environment.AddChild("Prison"));
    Renderer& road = sets::Road().AddTo(environment.AddChild("Road"));
    SceneObject& skyline = root.AddChild("Skyline", {-kSkylineWidth / 2, 0, 26});
    skyline.Add<scene::TiledBackground>(
        {.tilesRoot = &skyline.AddChild("Tiles").GetTransform(), .width = kSkylineWidth});

    auto& controller = root.Add<Controller>({.roadRenderers = {&road}});
    controller.FillEnvironmentRenderers(environment);
    controller.FillFields();
}

template <class Car>
void AddCar(SceneObject& object)
{
    object.Add<Car>({.modelAnchor = &object.AddChild("Model").GetTransform()});
}

} // namespace

void BuildCommonResultScene(SceneObject& root)
{
    AddCamera(root, {0, 8.2f, -24}, {0, 2.2f, 0});
    AddDancers(root);
    // The road slab is 0.12 thick around y = 0, so a height of 0.06 puts the car on its surface.
    SceneObject& car = root.AddChild("Car", {1.1f, 0.06f, sets::kRoadZ});
    car.GetTransform().SetLocalEulerAngles({0, 14, 0});
    AddCar<ui::CompleteCurrentCar>(car);
    AddRoadside<scene::CommonSceneController>(root);
}

void BuildBonusResultScene(SceneObject& root)
{
    // The background repeats the second colour of the vault's back wall.
    AddCamera(root, {0, 7.5f, -24}, {0, 2.2f, 0}, Color::Hex(0x3a3378));
    AddDancers(root);
    sets::Vault().AddTo(root.AddChild("Vault"));
    root.Add<scene::BonusSceneController>().FillFields();
}

void BuildNewCarScene(SceneObject& root)
{
    AddCamera(root, {0, 9, -27}, {0, 2, 0});
    SceneObject& turntable = root.AddChild("Turntable", {0, 0, 2});
    sets::Turntable().AddTo(turntable);
    // The car is a child of the turntable, so it turns with it, and 0.5 is the height of the
    // turntable's top.
    AddCar<ui::CompleteNewCar>(turntable.AddChild("Car", {0, 0.5f, 0}));
    turntable.Add<ui::NewCarPresentingBehaviour>({.rotationAngles = {0, 90, 0}, .cycleDuration = 2.5f});
    AddRoadside<scene::NewCarSceneController>(root);
}

} // namespace content
