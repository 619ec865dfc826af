#pragma once

#include "platform/render/Mesh.h"

#include <functional>

namespace platform {

/// A colour written as 0xRRGGBB or given as a `Color`.
struct Ink : Color {
    Ink(Color color) : Color(color) {}
    Ink(std::uint32_t rgb) : Color(Hex(rgb)) {}
};

enum class Axis { X, Y, Z };

/// One piece of a `Model`. Whatever the order of the calls, a shape is cut, painted, tapered, scaled, turned, moved,
/// repeated and mirrored, in that order.
class Shape {
public:
    /// Makes the bare shape; `sides` is what `Sides` asked for, or 0.
    using Source = std::function<Mesh(int sides)>;

    explicit Shape(Source source) : source_(std::move(source)) {}

    Shape& At(Vec3 position);
    Shape& At(float x, float y, float z = 0) { return At({x, y, z}); }
    /// About z, then x, then y, in degrees.
    Shape& Turn(float x, float y, float z);
    /// Lays a shape that stands along y along another axis; its top goes to the positive end. Applied before `Turn`.
    Shape& Along(Axis axis);
    Shape& Scale(float x, float y, float z);
    Shape& Scale(float factor) { return Scale(factor, factor, factor); }
    /// Narrows the top to these shares of the bottom's width and depth, and slides it along x.
    Shape& Taper(float x, float z, float slide = 0);
    /// Drops what lies more than `distance` from the origin in `direction`, and leaves the cut open.
    Shape& Cut(Vec3 direction, float distance = 0);

    /// Multiplies the shape's colours, which start white.
    Shape& Paint(Ink color) { return Paint(color, color); }
    Shape& Paint(Ink bottom, Ink top);
    /// Splits the shape into `bands` equal bands and gives every second one this colour.
    Shape& Stripes(Ink color, int bands, Axis axis = Axis::Y);
    /// See `Finish`.
    Shape& Glossy();
    Shape& Glowing();
    Shape& Untinted();
    /// Shows the facets in place of a smooth surface.
    Shape& Faceted();
    /// The number of faces around a round shape, which otherwise follows from its size.
    Shape& Sides(int sides);

    /// `count` copies in all, each `step` on from the last. Calls multiply, giving grids.
    Shape& Repeat(int count, Vec3 step);
    /// `count` copies in all, evenly around an axis through `center`.
    Shape& Ring(int count, Axis axis = Axis::Y, Vec3 center = {});
    /// Adds the mirror image in the plane where that coordinate is 0.
    Shape& Mirror(Axis axis = Axis::X);

    /// The bone that carries the shape, and the one that carries its mirror image.
    Shape& Bone(int bone) { return Bone(bone, bone); }
    Shape& Bone(int bone, int mirroredBone);

    void AppendTo(Mesh& mesh) const;

private:
    struct Plane {
        Vec3 normal;
        float distance;
    };
    struct Banding {
        Color color;
        int bands;
        Axis axis;
    };

    Mesh Form() const;
    void Decorate(Mesh& mesh) const;
    Shape& Multiply(int count, const std::function<Mat4(int)>& placeCopy);

    Source source_;
    int sides_ = 0;
    std::vector<Plane> cuts_;
    Color bottom_, top_;
    std::optional<Banding> stripes_;
    Finish finish_;
    bool faceted_ = false;
    std::optional<Vec3> taper_;
    Vec3 scale_{1};
    Quat along_{1, 0, 0, 0};
    Quat turn_{1, 0, 0, 0};
    Vec3 position_{0};
    std::vector<Mat4> copies_{Mat4(1)};
    std::vector<Axis> mirrors_;
    std::optional<std::pair<int, int>> bones_;
};

} // namespace platform
