#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// One bit for each layer.
using LayerMask = std::uint32_t;

/// The layers that cameras and physics queries filter objects by.
struct Layers {
    static constexpr int kDefault = 0;
    /// Left out of the default ray mask.
    static constexpr int kIgnoreRays = 2;
    static constexpr int kWater = 4;
    static constexpr int kUi = 5;
    static constexpr int kCharacter = 8;
    static constexpr int kGround = 9;
    static constexpr int kDebris = 10;
    static constexpr int kSecondaryScene = 11;
    static constexpr int kPreview = 12;
    static constexpr int kBuilderGround = 13;
    /// Whatever is solid in a level and cannot be dug: rock, walls, boxes. Diggable ground is on `kGround`.
    static constexpr int kObstacle = 14;
    /// Pickups, bombs and drills.
    static constexpr int kItem = 15;

    static constexpr LayerMask kAll = ~0u;
    static constexpr LayerMask kDefaultRayMask = ~(1u << kIgnoreRays);

    static constexpr LayerMask Mask(auto... layers) { return (0u | ... | (1u << layers)); }
    static constexpr bool Contains(LayerMask mask, int layer) { return (mask >> layer & 1) != 0; }
    /// The layer called "Default", "Water", "UI", "Character" and so on; -1 for an unknown name.
    static int ByName(std::string_view name);
};

} // namespace platform
