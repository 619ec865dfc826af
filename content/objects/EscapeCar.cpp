/*
 * Assembles the car that a prisoner jumps into at the end of a level. Everything hangs under one
 * object that also carries the move animator, so the model, the route into the car, the stars and
 * the entry zone travel together. The car component is created first among those that refer to it,
 * since the skin changer and the entry zone both need it.
 */
#include "content/objects/Kit.h"
#include "content/objects/SetPieces.h"
#include "game/level/finish/LevelFinishWidgetController.h"
#include "game/level/objects/car/InGameCar.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "game/ui/widgets/motion/MoveAnimator.h"
#include "platform/physics2d/Collider2D.h"

namespace content {
namespace {

/// A leap over the tail and a dive through the roof.
std::vector<Ref<level::EnterRoutePoint>> BuildEnterRoute(SceneObject& car)
{
    constexpr std::pair<Vec2, float> kLegs[] = {
        {{-2.1f, 2.5f}, 0.2f}, {{-1, 3.1f}, 0.12f}, {{-0.3f, 2.6f}, 0.1f}, {{0, 0.2f}, 0.16f}};
    std::vector<Ref<level::EnterRoutePoint>> route;
    // The order of the legs is the order of the route. The points are the car's children, so their
    // positions are relative to it, and the four durations add up to 0.58.
    for (const auto& [point, duration] : kLegs)
        route.emplace_back(&car.AddChild("RoutePoint", {point, 0}).Add<level::EnterRoutePoint>({duration}));
    return route;
}

} // namespace

level::InGameCar& BuildEscapeCar(SceneObject& parent)
{
    // It rolls back a little before it shoots off.
    const Curve getaway = Curve::Smooth({{0, 0}, {0.22f, -0.035f}, {0.6f, 0.25f}, {1, 1}, {1.3f, 1.8f}});

    SceneObject& object = parent.AddChild("Car", {0, 0, world::kActorZ});
    auto& car = object.Add<level::InGameCar>({
        .modelAnchor = Anchor(object, "Model"),
        .moveAnimator = &object.Add<ui::MoveAnimator>({.delay = 0.25f, .duration = 1.4f, .animationCurve = getaway}),
        .enterRoute = BuildEnterRoute(object),
        .starsWidgetController =
            &object.Add<level::LevelFinishWidgetController>({.widgetAnchor = Anchor(object, "Stars", {0, 4.4f, 0})}),
        .entranceSounds = {SoundsKeys::Character_voice_in_car_01, SoundsKeys::Character_voice_in_car_02,
                           SoundsKeys::Character_voice_in_car_03, SoundsKeys::Character_voice_in_car_04,
                           SoundsKeys::Character_voice_in_car_05, SoundsKeys::Character_voice_in_car_06},
    });
    object.Add<level::CarSkinChanger>({.car = &car});

    SceneObject& entry = object.AddChild("Entry");
    entry.SetLayer(Layers::kIgnoreRays);
    // At 7 wide, the zone reaches 1 beyond each end of a car 5 long. It sits on a child so that it
    // can have a layer of its own.
    entry.Add<BoxCollider2D>({.size = {7, 3}, .offset = {0, 1.5f}, .isTrigger = true});
    ReportTo(entry, car);
    return car;
}

} // namespace content
