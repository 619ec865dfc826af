/*
 * Lines up copies of one tile template along the x axis until the wanted width is covered, then
 * paints them in the current palette. Rebuild picks and checks the template, clears the root and
 * refills it. Colouring is a separate step, so tiles made by a later Rebuild stay unpainted until
 * UpdateColorScheme runs. Subclasses decide only which template is used.
 */
#include "game/level/dressing/BaseTiledBackground.h"

#include "framework/core/Errors.h"
#include "game/builder/LocationsManager.h"
#include "game/level/DestroyChildren.h"
#include "game/level/dressing/BackgroundTile.h"
#include "game/level/dressing/CustomColorScheme.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

void BaseTiledBackground::OnStart()
{
    Rebuild();
    UpdateColorScheme();
}

void BaseTiledBackground::Rebuild()
{
    const TemplatePtr tilePrefab = CurrentTilePrefab();
    const BackgroundTile* tile = tilePrefab ? tilePrefab->Get<BackgroundTile>() : nullptr;
    // Checked before anything is removed, so a failure leaves the old tiles standing; it also
    // keeps the division below away from zero.
    if (!tile || tile->Width() <= 0)
        throw InvalidOperationError(Name() + " needs a tile template with a width.");

    RemoveAllTiles(true);
    // Rounds up, so the strip may overshoot: a width of 10 with tiles 4 wide gives 3 tiles,
    // covering 12.
    FillTiles(tilePrefab, static_cast<int>(std::ceil(setup_.width / tile->Width())));
}

void BaseTiledBackground::RemoveAllTiles(bool immediate)
{
    DestroyChildren(*setup_.tilesRoot, immediate);
}

void BaseTiledBackground::FillTiles(const TemplatePtr& tilePrefab, int tilesCount)
{
    float x = 0;
    for (int i = 0; i < tilesCount; ++i) {
        const auto* tile = ObjectCreator::CreateObject<BackgroundTile>(tilePrefab, setup_.tilesRoot);
        tile->GetTransform().SetLocalPosition({x, 0, 0});
        x += tile->Width();
    }
}

void BaseTiledBackground::UpdateColorScheme()
{
    const CustomColorScheme& colorScheme = CurrentColorScheme();
    // Searches from this object rather than from tilesRoot, so other renderers below it are
    // painted as well.
    for (Renderer* renderer : GetObject().GetAllInChildren<Renderer>()) {
        renderer->SetMaterial(colorScheme.tileMaterial);
        renderer->OwnMaterial().SetColor(Material::kMainColor, colorScheme.backgroundTileColor);
    }
}

TemplatePtr LevelTiledBackground::CurrentTilePrefab() const
{
    const auto* location = Game().Locations()->CurrentLocationInfo();
    return location ? location->levelTilePrefab : nullptr;
}

} // namespace game::level
