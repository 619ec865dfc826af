#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectTemplate.h"

namespace game::level {

/// A strip of the current location's scenery, from its root to the right. It is built and coloured when it starts.
class BaseTiledBackground : public Component {
public:
    struct Setup {
        Ref<Transform> tilesRoot;
        /// The least length to cover.
        float width = 0;
    };

    explicit BaseTiledBackground(Setup setup) : setup_(std::move(setup)) {}

    void Rebuild();
    /// Removes whatever is under the root.
    void RemoveAllTiles(bool immediate);
    void FillTiles(const TemplatePtr& tilePrefab, int tilesCount);
    void UpdateColorScheme();

protected:
    /// A template with a `BackgroundTile` of positive width.
    virtual TemplatePtr CurrentTilePrefab() const = 0;
    void OnStart() override;

private:
    Setup setup_;
};

/// The scenery on a level's skyline.
class LevelTiledBackground final : public BaseTiledBackground {
public:
    using BaseTiledBackground::BaseTiledBackground;

private:
    TemplatePtr CurrentTilePrefab() const override;
};

} // namespace game::level
