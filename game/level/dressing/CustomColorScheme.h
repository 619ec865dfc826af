#pragma once

#include "game/Vocabulary.h"
#include "platform/render/Material.h"

namespace game::level {

/// One palette of a location. Whatever is dressed in it reads it when a level is created.
struct CustomColorScheme final : Asset {
    /// The diggable ground, its walls and its dust.
    Color groundColor;
    /// What grows or lies on its surface.
    Color turfColor;
    Color prisonColor;
    /// The wall behind the tunnels.
    Color groundBackgroundColor;
    /// The sky.
    Color topBackgroundColor;
    Color backgroundTileColor;
    Color dynamicObstaclesColor;
    Color staticObstaclesColor;
    Color spikesColor;
    Color laddersColor;
    Color cameraColor;

    MaterialPtr prisonMaterial;
    MaterialPtr tileMaterial;
    MaterialPtr groundMaterial;
    MaterialPtr resultScreenRoadMaterial;
};

/// The palette of the current location.
const CustomColorScheme& CurrentColorScheme();

} // namespace game::level
