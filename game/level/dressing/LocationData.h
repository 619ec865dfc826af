#pragma once

#include "game/level/dressing/CustomColorScheme.h"
#include "game/level/dressing/CustomColorSchemeType.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectTemplate.h"

namespace game::level {

/// The catalogue's record of one level location.
struct LocationData final : Asset {
    TemplatePtr prisonModelPrefab;
    TemplatePtr levelTilePrefab;
    TemplatePtr resultSceneTilePrefab;
    /// The palettes that the location rotates through; at least one.
    std::vector<CustomColorSchemeType> colorSchemes;
    SpritePtr icon;

    CustomColorSchemeType DefaultColorScheme() const
    {
        return colorSchemes.empty() ? CustomColorSchemeType::None : colorSchemes.front();
    }
};

/// A location in one of its palettes, as a level is dressed in it.
struct LocationInfo {
    TemplatePtr prisonModelPrefab;
    TemplatePtr levelTilePrefab;
    TemplatePtr resultSceneTilePrefab;
    std::shared_ptr<CustomColorScheme> colorScheme;
    SpritePtr icon;
};

} // namespace game::level
