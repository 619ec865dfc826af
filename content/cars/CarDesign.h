#pragma once

#include "content/Vocabulary.h"
#include "game/rewards/CarSkinType.h"
#include "platform/render/Mesh.h"

namespace content {

/// A car of assets/cars/cars.json (docs/characters.md). It stands on the origin and faces +x.
struct CarDesign {
    struct Axle {
        float x;
        float radius;
        /// Both wheels, around the middle of the axle.
        MeshPtr wheels;
    };

    /// Read once. Throws an `AssetError`.
    static const CarDesign& Of(rewards::CarSkinType type);

    /// The body on its wheels as one mesh.
    MeshPtr Assembled() const;

    MeshPtr body;
    std::vector<Axle> axles;
};

} // namespace content
