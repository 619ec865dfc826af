/*
 * Each shape function stores a generator that makes a mesh for a given number of sides, so nothing
 * is generated until the shape is built. Generators capture their measures by value because they
 * run after the call has returned. Build lets the shapes append themselves to one mesh in the
 * order they were added. They live in a deque, so a returned Shape reference stays valid while
 * more shapes are added.
 */
#include "platform/model/Model.h"

#include "platform/model/Primitives.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

using primitives::Arc;
using primitives::SidesFor;

/// Smooths every corner of a profile that stands for a curve, however coarse.
constexpr float kNoCrease = 179;

std::vector<Vec2> Joined(std::vector<Vec2> first, const std::vector<Vec2>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

int QuarterSteps(int sides)
{
    // About a quarter of a full circle's sides, but at least 2: 12 sides give 3 steps.
    return std::max(2, (sides + 1) / 4);
}

} // namespace

Shape& Model::Box(Vec3 size, float rounding)
{
    return AddShape([=](int sides) { return primitives::RoundedBox(size, rounding, sides); });
}

Shape& Model::Sphere(float radius)
{
    return AddShape([=](int requested) {
        const int sides = SidesFor(radius, requested);
        return primitives::Lathe(Arc({}, radius, -90, 90, std::max(3, sides / 2)), sides, 360, kNoCrease);
    });
}

Shape& Model::Dome(float radius)
{
    return AddShape([=](int requested) {
        const int sides = SidesFor(radius, requested);
        // The point at the centre comes before the arc and adds the flat underside.
        return primitives::Lathe(Joined({{0, 0}}, Arc({}, radius, 0, 90, QuarterSteps(sides))), sides);
    });
}

Shape& Model::Cylinder(float radius, float height, float bevel)
{
    const float y = height / 2;
    // Kept just below the radius and half the height, so that neither the caps nor the side vanish
    // or turn inside out: radius 1, height 0.2 and bevel 0.5 give a cut of 0.099.
    const float cut = std::min({bevel, radius * 0.99f, y * 0.99f});
    if (cut <= 0)
        return Cone(radius, height, radius);
    return Lathe({{0, -y}, {radius - cut, -y}, {radius, cut - y}, {radius, y - cut}, {radius - cut, y}, {0, y}});
}

Shape& Model::Cone(float bottomRadius, float height, float topRadius)
{
    std::vector<Vec2> profile{{0, -height / 2}, {bottomRadius, -height / 2}, {topRadius, height / 2}, {0, height / 2}};
    // A radius of 0 puts two profile points in the same place; the repeat is dropped, so a pointed
    // cone has three.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    return Lathe(std::move(profile));
}

Shape& Model::Capsule(float radius, float height)
{
    // Half the distance between the centres of the round ends. Radius 0.5 and height 2 give 0.5;
    // at height 1 or less no straight part is left, and a sphere takes over.
    const float y = height / 2 - radius;
    return y > 0 ? Tube({{0, -y, 0}, {0, y, 0}}, radius) : Sphere(radius);
}

Shape& Model::Tube(std::vector<Vec3> points, float radius, std::optional<float> endRadius)
{
    const float end = endRadius.value_or(radius);
    return AddShape([=, points = std::move(points)](int sides) {
        return primitives::Tube(points, radius, end, SidesFor(std::max(radius, end), sides));
    });
}

Shape& Model::Torus(float radius, float tubeRadius, float degrees)
{
    return AddShape([=](int sides) {
        // The requested sides apply only to the way around the ring; the tube's own section
        // follows from its radius.
        const int around = std::max(4, SidesFor(tubeRadius) - 2);
        return primitives::Lathe(Arc({radius, 0}, tubeRadius, 0, 360, around), SidesFor(radius + tubeRadius, sides),
                                 degrees, kNoCrease);
    });
}

Shape& Model::Lathe(std::vector<Vec2> profile)
{
    // The widest point decides how many sides the whole turned shape gets.
    float radius = 0;
    for (const Vec2& point : profile)
        radius = std::max(radius, point.x);
    return AddShape(
        [=, profile = std::move(profile)](int sides) { return primitives::Lathe(profile, SidesFor(radius, sides)); });
}

Shape& Model::Extrude(Outline outline, float depth, float bevel)
{
    return AddShape([=, outline = std::move(outline)](int) { return primitives::Extrusion(outline, depth, bevel); });
}

Shape& Model::Quad(Vec2 size)
{
    return AddShape([=](int) { return primitives::Quad(size); });
}

Shape& Model::Add(MeshPtr mesh)
{
    // Returns a copy, so the shared mesh is not altered by what is done to this shape. `mesh` must
    // not be null.
    return AddShape([mesh = std::move(mesh)](int) { return *mesh; });
}

MeshPtr Model::Build() const
{
    auto mesh = std::make_shared<Mesh>();
    for (const Shape& shape : shapes_)
        shape.AppendTo(*mesh);
    // Comes after the loop so that the bounds cover all the shapes.
    mesh->fixedBounds = mesh->LocalBounds();
    return mesh;
}

MeshRenderer& Model::AddTo(SceneObject& object, MaterialPtr material) const
{
    // Each call builds a new mesh; to share one between objects, call Build once.
    return object.Add<MeshRenderer>({Build(), std::move(material)});
}

} // namespace platform
