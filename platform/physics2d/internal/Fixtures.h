#pragma once

#include <box2d/b2_fixture.h>

#include <unordered_map>

#include "platform/physics2d/internal/Shape.h"

namespace platform::physics2d {

inline b2Vec2 ToBox2D(Vec2 v)
{
    return {v.x, v.y};
}

inline Vec2 FromBox2D(const b2Vec2& v)
{
    return {v.x, v.y};
}

/// The Box2D fixtures that stand for one solid collider on one body.
///
/// An area on a static body becomes one-sided edges, and an update remakes only the edges that
/// differ, so that digging costs what it changed and leaves every other contact alone.
class Fixtures {
public:
    /// Makes the fixtures match `shape`. `definition` gives all but their geometry. Returns where
    /// something changed, in the body's frame.
    Extent Update(b2Body& body, const Shape& shape, b2FixtureDef definition);
    void Clear();

    template <class Visit>
    void ForEach(Visit visit)
    {
        for (b2Fixture* fixture : solids_) {
            visit(*fixture);
        }
        for (auto& [corners, edge] : edges_) {
            visit(*edge.fixture);
        }
    }

private:
    /// An edge between the two corners around it, which let a body slide past its ends.
    using EdgeCorners = std::array<Vec2, 4>;
    struct EdgeHash {
        size_t operator()(const EdgeCorners& corners) const;
    };
    struct Edge {
        b2Fixture* fixture = nullptr;
        unsigned lastSeen = 0;
    };

    Extent UpdateEdges(const Area& area, b2FixtureDef definition);
    void AddCircle(Vec2 centre, float radius, b2FixtureDef definition);
    void AddCapsule(const Convex& capsule, b2FixtureDef definition);
    void AddPolygon(const Convex& polygon, b2FixtureDef definition);

    b2Body* body_ = nullptr;
    std::vector<b2Fixture*> solids_;
    std::unordered_map<EdgeCorners, Edge, EdgeHash> edges_;
    unsigned updateCount_ = 0;
};

} // namespace platform::physics2d
