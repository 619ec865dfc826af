/*
 * Enters a template and a pair of icons for each car skin except `None`. A template is assembled
 * from its `CarDesign`: a chassis with a spring node under it that carries the body, and beside
 * the chassis one child per axle. The animator graph drives these children by name, so the names
 * in the clips and those given in `BuildCar` must match.
 */
#include "content/cars/CarDesign.h"
#include "content/catalogue/Areas.h"
#include "content/catalogue/ModelIcons.h"
#include "game/level/objects/car/CarModel.h"
#include "platform/animation/Animator.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using rewards::CarSkinType;

// Both the clip tracks and the wheel objects take their names from here, which keeps them paired:
// index 0 gives "Axle0".
std::string AxleName(size_t index)
{
    return fmt::format("Axle{}", index);
}

/// The engine ticks over; driving off starts with the nose in the air, and the body rocks as someone jumps in.
AnimatorGraph CarGraph(size_t axleCount)
{
    const Clip idle =
        Clip(0.24f).Looping().MoveY("Chassis", Keys::Wave(0.018f)).TurnZ("Chassis", Keys::Wave(0.3f, 0.25f));
    Clip launch = Clip(0.6f).TurnZ("Chassis", {0, -3, 9, 6, 2}).MoveY("Chassis", {0, -0.06f, 0.2f, 0.14f, 0.04f});
    Clip ride = Clip(0.6f)
                    .Looping()
                    .TurnZ("Chassis", Keys::Wave(1.2f, 0, 2, 2))
                    .MoveY("Chassis", Keys::Wave(0.05f, 0, 0.04f, 3));
    // Two whole turns per clip bring a wheel back to the angle it started from, so the loop closes
    // without a jump. Both clips last 0.6 s, which keeps the wheels' pace the same from launch to
    // ride.
    for (size_t i = 0; i < axleCount; ++i)
        for (Clip* clip : {&launch, &ride})
            clip->TurnZ(AxleName(i), Keys::FromTo(0, -720));

    AnimatorGraph graph;
    graph.State("Idle", idle).To("Launch", {When::Is("riding", 1)});
    graph.State("Launch", launch).Then("Riding");
    graph.State("Riding", ride).To("Idle", {When::Is("riding", 0)}, 0.2f);

    // Rocking moves a node of its own below the chassis, so it adds to the idle, launch or ride
    // motion instead of competing for the same tracks.
    AnimatorLayer& springs = graph.Layer("Springs", 1);
    springs.State("Still");
    springs
        .State("Rocking", Clip(0.45f).Squash("Springs", {1, 0.86f, 1.08f, 0.96f, 1}).TurnZ("Springs", {0, 3, -2, 1, 0}))
        .Then("Still");
    springs.anyState.On("reaction", "Rocking", 0.04f);
    return graph;
}

void BuildCar(SceneObject& root, CarSkinType type)
{
    const CarDesign& design = CarDesign::Of(type);
    const Bounds bounds = design.body->LocalBounds();
    root.AddChild("Shadow").Add<BlobShadow>(
        {.size = {bounds.Size().x * 1.45f, bounds.Size().z * 1.7f}, .opacity = 0.45f});
    root.AddChild("Chassis").AddChild("Springs").Add<MeshRenderer>({design.body});
    for (size_t i = 0; i < design.axles.size(); ++i) {
        const CarDesign::Axle& axle = design.axles[i];
        // Raised by its own radius, the wheel touches the ground: a radius of 0.4 puts the axle at
        // y = 0.4.
        root.AddChild(AxleName(i), {axle.x, axle.radius, 0}).Add<MeshRenderer>({axle.wheels});
    }
    SceneObject& exhaust = root.AddChild("Exhaust", {bounds.min.x, 0.55f, -0.6f});
    // Added after the chassis, springs and axles, because under an active parent the animator
    // looks for what it drives at once.
    auto& animator = root.Add<Animator>({CarGraph(design.axles.size())});
    auto& controller = root.Add<level::CarModelAnimationController>({&animator});
    root.Add<level::CarModel>({&exhaust.GetTransform(), &controller, bounds.Size().x});
}

} // namespace

void AddCarsContent(Catalogue& catalogue)
{
    for (const CarSkinType type : EnumValues<CarSkinType>()) {
        if (type == CarSkinType::None)
            continue;
        catalogue.AddTemplate(type, [type](SceneObject& root) { BuildCar(root, type); });
        AddModelIcons(catalogue, type, [type] { return CarDesign::Of(type).Assembled(); }, {.turn = 38, .tilt = 16});
    }
}

} // namespace content
