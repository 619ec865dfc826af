#pragma once

#include "platform/model/Outline.h"
#include "platform/model/Shape.h"
#include "platform/render/MeshRenderer.h"

#include <deque>

namespace platform {

/// Builds one vertex-coloured mesh out of simple shapes. Each is centred on the origin and stands along y unless it
/// says otherwise:
///
///     Model bomb;
///     bomb.Sphere(0.6f).Paint(0x30344a).Glossy();
///     bomb.Cylinder(0.2f, 0.2f, 0.04f).At(0, 0.62f).Paint(0x9aa3b8);
///     bomb.Tube({{0, 0.7f, 0}, {0.1f, 0.95f, 0}, {0.3f, 1, 0}}, 0.05f).Paint(0xe8c890);
///     bomb.AddTo(object);
///
/// A model that is instantiated often is built once: `static const MeshPtr mesh = BombModel().Build();`.
class Model {
public:
    Shape& Box(Vec3 size, float rounding = 0);
    Shape& Sphere(float radius);
    /// The upper half of a sphere, closed underneath.
    Shape& Dome(float radius);
    Shape& Cylinder(float radius, float height, float bevel = 0);
    Shape& Cone(float bottomRadius, float height, float topRadius = 0);
    /// `height` includes both round ends.
    Shape& Capsule(float radius, float height);
    /// Between the centres of its two round ends.
    Shape& Capsule(Vec3 from, Vec3 to, float radius) { return Tube({from, to}, radius); }
    /// A round-ended tube through the points, which may thin towards its end.
    Shape& Tube(std::vector<Vec3> points, float radius, std::optional<float> endRadius = {});
    /// A ring in the xz plane. A part of one is centred on +z.
    Shape& Torus(float radius, float tubeRadius, float degrees = 360);
    /// Turns a profile of (radius, y) points about y. It runs upwards on the outside; an end at radius 0 is closed.
    Shape& Lathe(std::vector<Vec2> profile);
    /// An outline in the xy plane, `depth` thick along z.
    Shape& Extrude(Outline outline, float depth, float bevel = 0);
    /// A rectangle in the xy plane that faces -z, with texture coordinates.
    Shape& Quad(Vec2 size);
    /// Another model or a mesh as one shape, with its colours, finishes and bones.
    Shape& Add(const Model& model) { return Add(model.Build()); }
    Shape& Add(MeshPtr mesh);

    MeshPtr Build() const;
    /// Builds the mesh and shows it on `object`.
    MeshRenderer& AddTo(SceneObject& object, MaterialPtr material = Material::Default()) const;

private:
    Shape& AddShape(Shape::Source source) { return shapes_.emplace_back(std::move(source)); }

    std::deque<Shape> shapes_;
};

} // namespace platform
