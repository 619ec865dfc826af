/*
 * Builds the locations and decorations of the builder scene as trees of objects, from the designs
 * and the location files. Each function adds its child objects first and its own component last,
 * because the component's setup takes pointers to what the children hold. Control runs from
 * AddLocations through AddLocation to the grounds, crew and buildings, and from AddDecorations to
 * the stages of each decoration. Buildings and decorations share the bounce animation, and a
 * building's place must be set before its camera anchor is worked out from it.
 */
#include "content/builder/BuilderTemplates.h"
#include "content/builder/Designs.h"
#include "content/builder/Viewpoint.h"
#include "content/effects/Particles.h"
#include "game/builder/construction/CharactersController.h"
#include "game/builder/decoration/DecorationsController.h"
#include "game/builder/scene/LocationsController.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/BlobShadow.h"
#include "platform/tween/Ease.h"

namespace content {
namespace {

using namespace game::builder;

/// Shoots up, squashes and settles.
Animator& AddBounce(SceneObject& model)
{
    static const AnimatorGraph graph = [] {
        // Width and height pull against each other, so the model seems to keep its volume: at 0.3
        // it is 1.22 tall but 0.88 wide, at 0.55 it is 0.9 tall and 1.08 wide. Both start at 0, so
        // it grows from nothing, and end at 1, its own size.
        const Keys width{{0, 0}, {0.3f, 0.88f}, {0.55f, 1.08f}, {0.78f, 0.98f}, {1, 1}};
        const Keys height{{0, 0}, {0.3f, 1.22f}, {0.55f, 0.9f}, {0.78f, 1.04f}, {1, 1}};
        AnimatorGraph bouncing;
        bouncing.State("Standing");
        bouncing.State("Bounce", Clip(0.6f).ScaleX("", width).ScaleY("", height).ScaleZ("", width)).Then("Standing");
        bouncing.AnyState().On("Bounce", "Bounce");
        return bouncing;
    }();
    return model.Add<Animator>({graph});
}

// The bounce scales only the inner "Model" object, which leaves the container's own transform
// alone.
BuildingModelsContainer& AddSkin(SceneObject& building, const BuildingDesign& design, const Prop& skin)
{
    SceneObject& container = building.AddChild("Skin");
    SceneObject& object = container.AddChild("Model");
    skin.AddTo(object);
    // A child of the model, so the shadow grows and squashes with it. It is sized from the bounds
    // of all the skins: a building 10 wide and 8 deep gets a shadow of 14 by 11.2, moved 0.8 along
    // x.
    if (design.castsShadow) {
        const Vec3 size = design.bounds.Size();
        object.AddChild("Shadow", {0.08f * size.x, 0, 0})
            .Add<BlobShadow>({.size = 1.4f * Vec2(size.x, size.z), .opacity = 0.22f});
    }
    auto& model = object.Add<BuildingModel>({.mainAnimator = &AddBounce(object), .effectSize = design.effectSize});
    return container.Add<BuildingModelsContainer>({.models = {&model}});
}

SceneObject& AddPremiumGlitter(SceneObject& building, const Bounds& bounds)
{
    SceneObject& root = building.AddChild("PremiumEffect", bounds.Center());
    // Switched off before the particle system is added, so that playsOnEnable takes effect when
    // the game switches the root on, not while the scene is being built.
    root.SetActive(false);
    ParticleSetup glitter = Twinkle(0.7f * bounds.Size().x, 1.3f, bounds.Extents(), {hue::kWhite, hue::kCream});
    glitter.playsOnEnable = true;
    glitter.look.depthTest = true;
    root.Add<ParticleSystem>(std::move(glitter));
    return root;
}

// Needs the building to be in its final place, since the design's bounds are taken to world space
// through its transform. The footprint's diagonal is used because it covers the building from any
// yaw. A size of 8 x 7 x 6 has a diagonal of 10, more than its height, so the view is 13 wide and
// aimed 1.12 below the centre and 0.6 nearer along z.
Viewpoint CloseUp(const SceneObject& building, const BuildingDesign& design)
{
    const Bounds bounds = design.bounds.Transformed(building.GetTransform().LocalToWorld());
    const Vec3 size = bounds.Size();
    Viewpoint view = design.view;
    // Aimed a little low, which lifts the building clear of the skin buttons.
    view.target = bounds.Center() - size * Vec3(0, 0.16f, 0.1f);
    view.width = 3 + std::max(glm::length(Vec2(size.x, size.z)), size.y);
    return view;
}

Building& AddBuilding(SceneObject& parent, const std::string& name)
{
    const BuildingDesign& design = BuildingDesign::Of(name);
    SceneObject& object = design.site.AddTo(parent, name);
    Building::Setup setup{.cameraAnchor = &CloseUp(object, design).AddAnchor(object, "CameraAnchor"),
                          .premiumVfxRoot = &AddPremiumGlitter(object, design.bounds)};
    // The order of the design's skins is kept, so an index into buildingContainers is a skin
    // index.
    for (const Prop& skin : design.skins)
        setup.buildingContainers.push_back(&AddSkin(object, design, skin));
    return object.Add<Building>(std::move(setup));
}

Transform& AddPoint(SceneObject& parent, std::string name, Vec3 worldPosition)
{
    Transform& point = parent.AddChild(std::move(name)).GetTransform();
    point.SetPosition(worldPosition);
    return point;
}

/// Each path can be walked both ways, and paths join where they share a point. Gives the first point of all.
CharacterRoutePoint& AddRoutes(SceneObject& parent, const DataNode& paths)
{
    // Keyed by the exact coordinates, so paths join only where their files give the very same
    // numbers for a point.
    std::map<std::pair<float, float>, CharacterRoutePoint*> points;
    const auto pointAt = [&](Vec2 place) -> CharacterRoutePoint& {
        // A reference into the map: a place not met before comes as null, and assigning to it
        // below stores the new point for later paths.
        CharacterRoutePoint*& point = points[{place.x, place.y}];
        if (!point)
            point = &AddPoint(parent, "RoutePoint", {place.x, 0, place.y}).GetObject().Add<CharacterRoutePoint>();
        return *point;
    };
    for (const std::vector<Vec2>& path : paths.As<std::vector<std::vector<Vec2>>>()) {
        // Starts at 1 because each step links a point with the one before it. A path A, B, C gives
        // A to B, B to A, B to C and C to B; a path of one point gives no links.
        for (size_t index = 1; index < path.size(); ++index) {
            pointAt(path[index - 1]).AddNextPoint(pointAt(path[index]));
            pointAt(path[index]).AddNextPoint(pointAt(path[index - 1]));
        }
    }
    return pointAt(paths[0][0].As<Vec2>());
}

BuilderCar& AddCar(SceneObject& parent, const DataNode& drive)
{
    const Vec3 from = drive["from"].As<Vec3>();
    const Vec3 to = drive["to"].As<Vec3>();
    const Vec3 exit = drive["exit"].As<Vec3>();
    SceneObject& car = AddPoint(parent, "Car", from).GetObject();
    // Workers come out facing this object's left, so that is turned to the kerb, and only the model along the road.
    car.GetTransform().SetRotation(LookRotation(glm::cross(kUp, exit - to)));
    // Turned after its parent and in world space, or the car's own turn would carry it along. The
    // cross product points across the road, which lays the model's x axis along it: a drive
    // towards +x gives a forward of +z.
    Transform& model = car.AddChild("Model").GetTransform();
    model.SetRotation(LookRotation(glm::cross(to - from, kUp)));

    // The parking and exit points hang on the parent, not on the car, so they stay put while the
    // car drives. The spawn point is the car itself and arrives with it.
    auto& movement = car.Add<MovementBehaviour>(
        {.targetPoint = &AddPoint(parent, "ParkingPoint", to), .duration = 1.3f, .curve = EaseCurve(Ease::OutCubic)});
    return car.Add<BuilderCar>({.car = {.modelAnchor = &model},
                                .movementBehaviour = &movement,
                                .charactersSpawnPoint = &car.GetTransform(),
                                .charactersExitPoint = &AddPoint(parent, "ExitPoint", exit)});
}

CharactersController& AddCrew(SceneObject& location, const DataNode& file)
{
    SceneObject& crew = location.AddChild("Crew");
    return crew.Add<CharactersController>({.car = &AddCar(crew, file["car"]),
                                           .entrancePoint = &AddRoutes(crew, file["paths"]),
                                           .charactersCount = 3,
                                           .delayBetweenCharacters = 0.42f,
                                           .charactersStartSounds = {SoundsKeys::characters_joy}});
}

/// Its shapes are in the scene's coordinates.
SceneObject& AddGrounds(SceneObject& location, const DataNode& file, const std::string& field)
{
    // Placing the root at the world's origin cancels the location's own offset. Under an unturned,
    // unscaled location at (40, 0, 10) it gets the local position (-40, 0, -10).
    SceneObject& root = AddPoint(location, field, Vec3(0)).GetObject();
    Prop::Read(file[field], Prop::VocabularyOf(file)).AddTo(root);
    return root;
}

Location& AddLocation(SceneObject& parent, const LocationPlan& plan)
{
    const DataNode file = DataNode::Load(fmt::format("builder/locations/{}.json", plan.type));
    SceneObject& object = Site::Read(file).AddTo(parent, EnumName(plan.type));
    Location::Setup setup{.lockedRoot = &AddGrounds(object, file, "locked"),
                          .unlockedRoot = &AddGrounds(object, file, "unlocked"),
                          .characterController = &AddCrew(object, file),
                          .carCameraAnchor = &Viewpoint::Read(file["carView"]).AddAnchor(object, "CarView"),
                          .locationPreviewCameraAnchor =
                              &Viewpoint::Read(file["wholeView"]).AddAnchor(object, "WholeView")};
    // Buildings are children of the unlocked root, so they are shown and hidden with it, and they
    // keep the order of the plots. Only the plot's name is used here, not its reward.
    for (const LocationPlan::Plot& plot : plan.plots)
        setup.buildings.push_back(&AddBuilding(*setup.unlockedRoot, plot.building));
    return object.Add<Location>(std::move(setup));
}

Decoration& AddDecoration(SceneObject& parent, DecorationType type)
{
    const DecorationDesign& design = DecorationDesign::Of(type);
    SceneObject& object = design.site.AddTo(parent, EnumName(type));
    Decoration::Setup setup;
    // Each stage holds only what it adds and has its own animator, so a new stage can bounce in
    // while the earlier ones stand still.
    for (const Prop& look : design.stages) {
        SceneObject& stage = object.AddChild("Stage");
        SceneObject& model = stage.AddChild("Model");
        look.AddTo(model);
        setup.stages.push_back(
            &stage.Add<DecorationStage>({.models = {&model.Add<DecorationModel>({.animator = &AddBounce(model)})}}));
    }
    return object.Add<Decoration>(std::move(setup));
}

} // namespace

LocationsContainer& AddLocations(SceneObject& parent)
{
    SceneObject& root = parent.AddChild("Locations");
    LocationsContainer::Setup setup;
    for (const LocationPlan& plan : LocationPlan::All())
        setup.locations.AddStoredEntry(plan.type, &AddLocation(root, plan));
    return root.Add<LocationsContainer>(std::move(setup));
}

DecorationsContainer& AddDecorations(SceneObject& parent)
{
    SceneObject& root = parent.AddChild("Decorations");
    DecorationsContainer::Setup setup;
    for (const DecorationType type : EnumValues<DecorationType>())
        if (type != DecorationType::None)
            setup.decorations.AddStoredEntry(type, &AddDecoration(root, type));
    return root.Add<DecorationsContainer>(std::move(setup));
}

} // namespace content
