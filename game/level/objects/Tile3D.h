#pragma once

#include "game/level/objects/CollisionReporter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ObjectTemplate.h"

namespace game::level {

/// The root of one piece of a row of spikes or of a ladder.
class Tile3D final : public Component {
public:
    struct Setup {
        Ref<Renderer> renderer;
        Ref<CollisionReporter> collisionReporter;
        /// The tile's box, from its position.
        Vec3 origin{0};
        Vec3 size{1};
    };

    explicit Tile3D(Setup setup) : setup_(std::move(setup)) {}

    /// Makes `count` tiles under `root`, each one tile's size further along `direction`, that report to `receiver`.
    static std::vector<Ref<Tile3D>> LayRow(const TemplatePtr& tilePrefab, Transform& root, int count, Vec3 direction,
                                           Component& receiver);

    Renderer* GetRenderer() const { return setup_.renderer; }
    CollisionReporter& Reporter() const { return *setup_.collisionReporter; }
    Vec3 Origin() const { return setup_.origin; }
    Vec3 Size() const { return setup_.size; }

private:
    Setup setup_;
};

} // namespace game::level
