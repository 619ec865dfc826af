/*
 * Turns a collider's shape into fixtures on one body and keeps their pointers for the next update.
 * An area on a static body lives in `edges_`, which is compared with the new outline; other shapes
 * live in `solids_` and are rebuilt whole at each update. Only one of the two stores is filled at
 * a time, and both are empty while `body_` is null. `Clear` destroys through `body_`, so it has to
 * run before that body goes.
 */
#include "platform/physics2d/internal/Fixtures.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <bit>

namespace platform::physics2d {
namespace {

/// Box2D aborts on polygons much smaller or thinner than this.
constexpr float kSmallestFeature = 2 * b2_linearSlop;

} // namespace

size_t Fixtures::EdgeHash::operator()(const EdgeCorners& corners) const
{
    // Adding zero turns -0 into +0, which compares equal and so must hash alike.
    const auto bits = [](Vec2 corner) {
        return std::bit_cast<std::uint64_t>(std::array{corner.x + 0.0f, corner.y + 0.0f});
    };
    // Only the edge's own two ends are hashed. Edges that share them but differ in a neighbour
    // collide here and are told apart by the full key.
    return (bits(corners[1]) * 0x9E3779B97F4A7C15U) ^ bits(corners[2]);
}

Extent Fixtures::Update(b2Body& body, const Shape& shape, b2FixtureDef definition)
{
    const bool wantsEdges = shape.IsArea() && body.GetType() == b2_staticBody;
    // Old edges can be reused only on the same body and if the last update made edges too.
    // Anything in `solids_` means that it made pieces.
    if (body_ != &body || !wantsEdges || !solids_.empty()) {
        Clear();
        body_ = &body;
    }
    if (wantsEdges) {
        return UpdateEdges(shape.AsArea(), definition);
    }
    for (const Convex& piece : shape.Pieces()) {
        if (piece.count == 1) {
            AddCircle(piece.corners[0], piece.radius, definition);
        } else if (piece.count == 2) {
            AddCapsule(piece, definition);
        } else {
            AddPolygon(piece, definition);
        }
    }
    return shape.Bounds();
}

void Fixtures::Clear()
{
    ForEach([this](b2Fixture& fixture) { body_->DestroyFixture(&fixture); });
    solids_.clear();
    edges_.clear();
    body_ = nullptr;
}

Extent Fixtures::UpdateEdges(const Area& area, b2FixtureDef definition)
{
    // A key holds the neighbours too, so moving one corner of a long outline replaces four edges,
    // not two.
    Extent changed;
    ++updateCount_;
    b2EdgeShape shape;
    definition.shape = &shape;

    for (const Area::Outline& outline : area.Outlines()) {
        const std::span<const Vec2> corners = area.Corners(outline);
        const size_t count = corners.size();
        // Starts three corners from the end so that the loop closes the outline. For A B C D the
        // windows are BCDA, CDAB, DABC and ABCD, whose middle pairs are the four edges. An outline
        // needs at least three corners, or `count - 3` wraps.
        EdgeCorners window{Vec2(0), corners[count - 3], corners[count - 2], corners[count - 1]};
        for (const Vec2 corner : corners) {
            window = {window[1], window[2], window[3], corner};
            // A new key is inserted with a null fixture, which marks the edge as still to be made.
            Edge& edge = edges_[window];
            edge.lastSeen = updateCount_;
            if (edge.fixture == nullptr) {
                shape.SetOneSided(ToBox2D(window[0]), ToBox2D(window[1]), ToBox2D(window[2]), ToBox2D(window[3]));
                edge.fixture = body_->CreateFixture(&definition);
                changed.Include(Convex::Segment(window[1], window[2]).Bounds());
            }
        }
    }

    for (auto entry = edges_.begin(); entry != edges_.end();) {
        // After this loop all entries carry the current count, so the counter may wrap without
        // harm.
        if (entry->second.lastSeen == updateCount_) {
            ++entry;
            continue;
        }
        changed.Include(Convex::Segment(entry->first[1], entry->first[2]).Bounds());
        body_->DestroyFixture(entry->second.fixture);
        entry = edges_.erase(entry);
    }
    return changed;
}

void Fixtures::AddCircle(Vec2 centre, float radius, b2FixtureDef definition)
{
    if (radius < b2_linearSlop) {
        return;
    }
    b2CircleShape circle;
    circle.m_p = ToBox2D(centre);
    circle.m_radius = radius;
    definition.shape = &circle;
    solids_.push_back(body_->CreateFixture(&definition));
}

void Fixtures::AddCapsule(const Convex& capsule, b2FixtureDef definition)
{
    const Vec2 from = capsule.corners[0];
    const Vec2 to = capsule.corners[1];
    AddCircle(from, capsule.radius, definition);
    const float length = glm::distance(from, to);
    // Such a short capsule is as good as its first circle, and dividing by its length below could
    // blow up.
    if (length < kSmallestFeature) {
        return;
    }
    AddCircle(to, capsule.radius, definition);
    // Polygons have a skin of their own. The waist keeps inside it, so that its corners never catch.
    const float width = 2 * std::max(capsule.radius - 2 * b2_polygonRadius, 0.0f);
    AddPolygon(Convex::Box({(from + to) / 2.0f, (to - from) / length}, {length, width}), definition);
}

void Fixtures::AddPolygon(const Convex& polygon, b2FixtureDef definition)
{
    std::array<b2Vec2, 4> corners;
    int count = 0;
    for (const Vec2 corner : std::span(polygon.corners).first(polygon.count)) {
        const auto isClose = [corner](const b2Vec2& kept) {
            return glm::distance(FromBox2D(kept), corner) < kSmallestFeature;
        };
        if (std::none_of(corners.begin(), corners.begin() + count, isClose)) {
            corners[count++] = ToBox2D(corner);
        }
    }
    float twiceArea = 0;
    for (int i = 1; i + 1 < count; ++i) {
        twiceArea += b2Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    }
    const Extent bounds = polygon.Bounds();
    // Compares the height over the longest extent with the slop. With a slop of 0.005, a triangle
    // of base 1 and height 0.004 gives 0.004 against 0.005 and is dropped. The absolute value
    // admits either winding.
    if (count < 3 || std::abs(twiceArea) < glm::distance(bounds.min, bounds.max) * b2_linearSlop) {
        return;
    }
    b2PolygonShape shape;
    shape.Set(corners.data(), count);
    definition.shape = &shape;
    solids_.push_back(body_->CreateFixture(&definition));
}

} // namespace platform::physics2d
