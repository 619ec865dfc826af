/*
 * Records how one piece should look and where it goes, and builds it only when `AppendTo` is
 * called. The setters merely store values and return the shape for chaining; cuts, copies and
 * mirrors add up, while a repeated call to most others replaces the earlier value. `AppendTo` has
 * `Form` make, cut, colour and taper the mesh once, then appends it for every combination of
 * mirrors and copies. That fixed path is why the order of different setters mostly does not
 * matter.
 */
#include "platform/model/Shape.h"

#include "platform/model/Slicing.h"
#include "platform/render/NormalTransform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

Vec3 Direction(Axis axis)
{
    return axis == Axis::X ? kRight : axis == Axis::Y ? kUp : kForward;
}

/// Multiplies the colours by a gradient that runs up `bounds`.
void Tint(Mesh& mesh, Color bottom, Color top, const Bounds& bounds)
{
    mesh.colors.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // The height is measured against the bounds passed in, not the mesh's own, so separate
        // stripes continue one gradient.
        const Color tint = Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, mesh.vertices[i].y));
        mesh.colors[i] = Color32::From(mesh.colors[i].ToColor() * tint);
    }
}

/// `taper` holds the top's share of the width, its share of the depth, and its slide along x.
void Narrow(Mesh& mesh, Vec3 taper)
{
    const Bounds bounds = mesh.LocalBounds();
    // Change per unit of height: a top half as wide on a mesh 2 high gives -0.25. The lower limit
    // avoids dividing by zero for a flat mesh.
    const Vec3 perUnit = Vec3(taper.x - 1, taper.y - 1, taper.z) / std::max(bounds.Size().y, 1e-6f);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec3& point = mesh.vertices[i];
        const Vec3 change = perUnit * (point.y - bounds.min.y);
        Mat4 stretch = glm::scale(Mat4(1), {1 + change.x, 1, 1 + change.y});
        // Together with the scale, this is the derivative of the taper at this point, so normals
        // tilt with the slanted sides. It needs the old position and must come before `point` is
        // overwritten.
        stretch[1] = {point.x * perUnit.x + perUnit.z, 1, point.z * perUnit.y, 0};
        if (!mesh.normals.empty())
            mesh.normals[i] = NormalTransform(stretch)(mesh.normals[i]);
        point = {point.x * (1 + change.x) + change.z, point.y, point.z * (1 + change.y)};
    }
}

} // namespace

Shape& Shape::At(Vec3 position)
{
    position_ = position;
    return *this;
}

Shape& Shape::Turn(float x, float y, float z)
{
    turn_ = FromEuler({x, y, z});
    return *this;
}

Shape& Shape::Along(Axis axis)
{
    // A quarter turn about x takes y to z, and one of -90 degrees about z takes y to x. `Axis::Y`
    // leaves the shape as it is.
    along_ = FromEuler({axis == Axis::Z ? 90 : 0, 0, axis == Axis::X ? -90 : 0});
    return *this;
}

Shape& Shape::Scale(float x, float y, float z)
{
    scale_ = {x, y, z};
    return *this;
}

Shape& Shape::Taper(float x, float z, float slide)
{
    // The depth share goes into y and the slide into z, as `Narrow` reads them.
    taper_ = Vec3(x, z, slide);
    return *this;
}

Shape& Shape::Cut(Vec3 direction, float distance)
{
    cuts_.push_back({Normalized(direction), distance});
    return *this;
}

Shape& Shape::Paint(Ink bottom, Ink top)
{
    bottom_ = bottom;
    top_ = top;
    return *this;
}

Shape& Shape::Stripes(Ink color, int bands, Axis axis)
{
    // At least one band, since `Decorate` divides by the count.
    stripes_ = Banding{color, std::max(1, bands), axis};
    return *this;
}

Shape& Shape::Glossy()
{
    finish_.glossy = true;
    return *this;
}

Shape& Shape::Glowing()
{
    finish_.glowing = true;
    return *this;
}

Shape& Shape::Untinted()
{
    finish_.untinted = true;
    return *this;
}

Shape& Shape::Faceted()
{
    faceted_ = true;
    return *this;
}

Shape& Shape::Sides(int sides)
{
    sides_ = sides;
    return *this;
}

Shape& Shape::Multiply(int count, const std::function<Mat4(int)>& placeCopy)
{
    // Every old copy is placed `count` times, so repeats of 3 and then 2 give 6. The new placement
    // applies after the old one, so a ring turns a whole earlier row. A count of 0 leaves no
    // copies, and the shape adds nothing.
    const std::vector<Mat4> before = std::exchange(copies_, {});
    for (int i = 0; i < count; ++i)
        for (const Mat4& copy : before)
            copies_.push_back(placeCopy(i) * copy);
    return *this;
}

Shape& Shape::Repeat(int count, Vec3 step)
{
    return Multiply(count, [&](int i) { return glm::translate(Mat4(1), step * static_cast<float>(i)); });
}

Shape& Shape::Ring(int count, Axis axis, Vec3 center)
{
    return Multiply(count, [&](int i) {
        // Moves the centre to the origin, turns, and moves back. Dividing by `count` avoids a
        // duplicate at 360 degrees: 4 copies stand at 0, 90, 180 and 270.
        return glm::translate(Trs(center, AngleAxis(360.0f * i / count, Direction(axis)), Vec3(1)), -center);
    });
}

Shape& Shape::Mirror(Axis axis)
{
    mirrors_.push_back(axis);
    return *this;
}

Shape& Shape::Bone(int bone, int mirroredBone)
{
    bones_ = {bone, mirroredBone};
    return *this;
}

void Shape::Decorate(Mesh& mesh) const
{
    const Bounds bounds = mesh.LocalBounds();
    if (stripes_) {
        const Vec3 direction = Direction(stripes_->axis);
        const auto edge = [&](int band) {
            return glm::dot(Lerp(bounds.min, bounds.max, static_cast<float>(band) / stripes_->bands), direction);
        };
        const Mesh whole = std::exchange(mesh, Mesh());
        for (int i = 0; i < stripes_->bands; ++i) {
            // The second clip negates both direction and distance to keep what lies beyond the
            // lower edge. Bounds from 0 to 3 with 3 bands give edges at 0, 1, 2 and 3.
            Mesh band = Clipped(Clipped(whole, direction, edge(i + 1)), -direction, -edge(i));
            Tint(band, i % 2 ? stripes_->color : bottom_, i % 2 ? stripes_->color : top_, bounds);
            mesh.Append(band);
        }
    } else {
        Tint(mesh, bottom_, top_, bounds);
    }
    mesh.finishes.resize(mesh.vertices.size());
    // Flags are only ever added, so a finish that the source set on its own vertices survives.
    for (Finish& finish : mesh.finishes)
        finish = {finish.glossy || finish_.glossy, finish.glowing || finish_.glowing,
                  finish.untinted || finish_.untinted};
}

Mesh Shape::Form() const
{
    Mesh mesh = source_(sides_);
    for (const Plane& cut : cuts_)
        mesh = Clipped(mesh, cut.normal, cut.distance);
    // Bands and gradient are laid out before the taper, so stripes across the width narrow along
    // with the shape.
    Decorate(mesh);
    if (taper_)
        Narrow(mesh, *taper_);
    return faceted_ ? WithFlatFaces(mesh) : mesh;
}

void Shape::AppendTo(Mesh& mesh) const
{
    Mesh form = Form();
    // The right-hand rotation applies first, so `Along` lays the shape down before `Turn` turns
    // it. The scale works on the shape's own axes, before both.
    const Mat4 placement = Trs(position_, turn_ * along_, scale_);
    // Each bit of `image` says whether one of the mirrors applies.
    for (unsigned image = 0; image < 1u << mirrors_.size(); ++image) {
        Vec3 flip(1);
        for (size_t i = 0; i < mirrors_.size(); ++i)
            if (image >> i & 1)
                flip *= 1.0f - 2.0f * Direction(mirrors_[i]);
        // Only a flip in x selects the mirrored bone; a mirror in z alone keeps the first. The
        // index is stored in 8 bits, so it must lie within 0 to 255.
        if (bones_)
            form.bones.assign(form.vertices.size(),
                              static_cast<std::uint8_t>(flip.x > 0 ? bones_->first : bones_->second));
        // The flip comes last and so mirrors the whole arrangement of copies: a ring of 4 with one
        // mirror appends 8 forms.
        for (const Mat4& copy : copies_)
            mesh.Append(form, glm::scale(Mat4(1), flip) * copy * placement);
    }
}

} // namespace platform
