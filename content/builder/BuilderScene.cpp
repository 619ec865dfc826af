/*
 * Builds the builder scene from one JSON file, and the worker character. Locations and decorations
 * are made before the two modes, construction and decoration, which get references to the same
 * containers. Each mode is a child object with its own controllers and its own camera, which
 * starts switched off. The main controller on the root receives both modes, the decorations
 * controller and the idle characters. Parts are linked by reference while building, so an object
 * has to exist before the one that points to it.
 */
#include "content/builder/BuilderTemplates.h"
#include "content/builder/Designs.h"
#include "content/builder/Viewpoint.h"
#include "content/characters/CharacterBody.h"
#include "game/builder/construction/Character.h"
#include "game/builder/construction/ConstructorController.h"
#include "game/builder/decoration/DecoratorController.h"
#include "game/builder/scene/MainController.h"
#include "platform/camera/CameraDirector.h"

namespace content {
namespace {

using namespace game::builder;

/// Keeps the decorator's rig and those of a level apart.
constexpr int kCameraChannel = 7;
/// Of the people, whose heads would otherwise not fit through the doors.
constexpr float kFigureScale = 0.9f;

/// Each patch is a mesh of its own, so that those out of view cost nothing.
void AddLandscape(SceneObject& root, const DataNode& file)
{
    const ModelVocabulary vocabulary = Prop::VocabularyOf(file);
    SceneObject& landscape = root.AddChild("Landscape");
    for (const DataNode& patch : file["landscape"].Items())
        Prop::Read(patch, vocabulary).AddTo(landscape);

    // The box is 2 high and centred at -1, so its top lies exactly at height 0. Its layer is the
    // one the decorator camera casts rays against.
    SceneObject& surface = root.AddChild("Surface", {0, -1, 0});
    surface.SetLayer(Layers::kBuilderGround);
    surface.Add<BoxCollider3D>({.size = {600, 2, 600}});
}

SharedObjectsContainer& AddIdleCharacters(SceneObject& root, const DataNode& sites)
{
    SceneObject& shared = root.AddChild("Shared");
    SharedObjectsContainer::Setup setup;
    for (const DataNode& site : sites.Items()) {
        SceneObject& object = Site::Read(site).AddTo(shared, "IdleCharacter");
        const CharacterBody body = BuildIdlerBody(object);
        body.root.GetTransform().SetLocalScale(Vec3(kFigureScale));
        body.root.GetTransform().SetLocalEulerAngles({0, 180, 0});
        // The number is taken before the character joins the list, so the first one gets 1, the
        // second 2 and so on.
        body.animator.SetFloat("IdleType", static_cast<float>(setup.idleCharacters.size() + 1));
        setup.idleCharacters.push_back(&object.Add<IdleCharacter>({.skinChanger = body.skinChanger}));
    }
    return shared.Add<SharedObjectsContainer>(std::move(setup));
}

/// Off until its mode starts.
Camera& AddCamera(SceneObject& mode)
{
    SceneObject& object = mode.AddChild("Camera");
    object.SetActive(false);
    return object.Add<Camera>(Viewpoint::Lens());
}

ConstructorController& AddConstructionMode(SceneObject& root, const DataNode& file, LocationsContainer& locations)
{
    SceneObject& mode = root.AddChild("Construction");
    // Members of a braced list are evaluated in order, and inner calls before outer ones: the
    // camera, its controller, the locations controller, the start anchor, and last the mode's own
    // controller.
    return mode.Add<ConstructorController>(
        {.cameraController = &mode.Add<ConstructorCameraController>({.mainCamera = &AddCamera(mode)}),
         .locationsController = &mode.Add<ConstructorLocationsController>({.locationsContainer = &locations}),
         .startPreviewAnchor = &Viewpoint::Read(file["startView"]).AddAnchor(mode, "StartView")});
}

LocationsBounds& AddBounds(SceneObject& mode, const DataNode& corners)
{
    // The collider is given a size but no offset, so the object itself is placed at the centre.
    // Corners (-10, 0, -6) and (10, 4, 6) give the centre (0, 2, 0) and the size (20, 4, 12). As a
    // trigger it marks an area without blocking movement.
    const Bounds box{corners[0].As<Vec3>(), corners[1].As<Vec3>()};
    SceneObject& object = mode.AddChild("Bounds", box.Center());
    return object.Add<LocationsBounds>(
        {.boxCollider = &object.Add<BoxCollider3D>({.size = box.Size(), .isTrigger = true})});
}

DecoratorCameraController& AddDecoratorCamera(SceneObject& mode, const DataNode& file)
{
    const Viewpoint view = Viewpoint::Read(file["decoratorView"]);
    Camera& camera = AddCamera(mode);
    camera.GetTransform().SetRotation(view.Rotation());
    // The director and the rig below are matched by the channel, so both have to use the same
    // number.
    camera.GetObject().Add<CameraDirector>({.channel = kCameraChannel});

    Transform& target = mode.AddChild("CameraTarget", view.target).GetTransform();
    // The rig takes its field of view and lens shift from the camera, so the two agree on the
    // lens. It follows the target object, which begins at the view's target point.
    auto& rig = view.AddAnchor(mode, "Rig")
                    .GetObject()
                    .Add<CameraRig>({.channel = kCameraChannel,
                                     .target = &target,
                                     .framing = {.distance = view.Distance(), .lag = Vec3(0.14f)},
                                     .fieldOfView = camera.FieldOfView(),
                                     .lensShift = camera.LensShift()});
    // The opening move starts at 1.4 times the view's distance, so at 28 for a distance of 20.
    auto& zoom = mode.Add<CameraStartAnimation>(
        {.startDistance = 1.4f * view.Distance(), .delay = 0.2f, .duration = 0.9f, .ease = Curve::EaseInOut()});
    // The mask holds just the ground layer, so a ray passes through anything on other layers.
    return mode.Add<DecoratorCameraController>({.camera = {.mainCamera = &camera},
                                                .raycastHitMaxDistance = 400,
                                                .raycastHitMask = Layers::Mask(Layers::kBuilderGround),
                                                .cameraTarget = &target,
                                                .bounds = &AddBounds(mode, file["panBounds"]),
                                                .virtualCamera = &rig,
                                                .startAnimation = &zoom,
                                                .unlockTouchesBlockingDelay = 0.6f});
}

DecoratorController& AddDecorationMode(SceneObject& root, const DataNode& file, LocationsContainer& locations,
                                       DecorationsContainer& decorations)
{
    SceneObject& mode = root.AddChild("Decoration");
    return mode.Add<DecoratorController>(
        {.locationsController = &mode.Add<DecoratorLocationsController>({.locationsContainer = &locations}),
         .cameraController = &AddDecoratorCamera(mode, file),
         .container = &decorations});
}

} // namespace

void BuildBuilderScene(SceneObject& root)
{
    const DataNode file = DataNode::Load("builder/scene.json");
    root.Add<Light>(BuilderLighting());
    AddLandscape(root, file);
    LocationsContainer& locations = AddLocations(root);
    DecorationsContainer& decorations = AddDecorations(root);
    root.Add<MainController>({.decorationsController = &root.Add<DecorationsController>({.container = &decorations}),
                              .constructorController = &AddConstructionMode(root, file, locations),
                              .decoratorController = &AddDecorationMode(root, file, locations, decorations),
                              .sharedObjectsContainer = &AddIdleCharacters(root, file["idleCharacters"])});
}

void BuildWorker(SceneObject& root)
{
    const CharacterBody body = BuildWorkerBody(root);
    // As with the idle characters, the scale goes on the body and not on the outer object, whose
    // own transform stays free for placing and moving it.
    body.root.GetTransform().SetLocalScale(Vec3(kFigureScale));
    root.Add<Character>({.speed = 3.6f,
                         .speedBoostFactor = 2.2f,
                         .animationController = &root.Add<CharacterAnimationController>({.animator = &body.animator}),
                         .skinChanger = body.skinChanger});
}

} // namespace content
