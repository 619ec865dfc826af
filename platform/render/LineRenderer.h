#pragma once

#include "platform/render/Renderer.h"

#include <vector>

namespace platform {

/// A ribbon through points that always faces the camera. Its texture's x runs along the line.
class LineRenderer final : public Renderer {
public:
    struct Setup {
        std::vector<Vec3> points{Vec3(0), Vec3(0)};
        float startWidth = 0.1f;
        float endWidth = 0.1f;
        Color startColor;
        Color endColor;
        /// Off makes the points local to the object.
        bool worldSpace = true;
        /// Fades from the middle to both edges, as a beam of light does.
        bool softEdges = false;
        MaterialPtr material = Material::Transparent();
    };

    explicit LineRenderer(Setup setup) : Renderer(setup.material), setup_(std::move(setup)) {}

    int PointCount() const { return static_cast<int>(setup_.points.size()); }
    Vec3 Point(int index) const { return setup_.points.at(index); }
    void SetPoint(int index, Vec3 point) { setup_.points.at(index) = point; }

    Bounds WorldBounds() const override;
    Vec3 SortingPoint() const override { return WorldBounds().Center(); }
    void Draw(const View& view, DrawList& list) override;

private:
    Vec3 WorldPoint(int index) const;

    Setup setup_;
};

} // namespace platform
