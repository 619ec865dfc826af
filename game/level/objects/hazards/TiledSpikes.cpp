/*
 * Lays a row of tiles from a prefab and hands their renderers to the base obstacle, which hides
 * and colours whatever is in that list. The prefab has to be fetched before the first rebuild.
 * Each rebuild clears the old row before it lays the new one.
 */
#include "game/level/objects/hazards/TiledSpikes.h"

#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/CharacterWrapper.h"
#include "game/shell/catalogue/ContentStorage.h"

namespace game::level {

void TiledSpikes::Rebuild()
{
    RemoveAllTiles();
    tiles_ = Tile3D::LayRow(tilePrefab_, *setup_.tilesRoot, setup_.tilesCount, kRight, *this);
    std::vector<Ref<Renderer>> renderers;
    for (const Tile3D* tile : tiles_)
        renderers.emplace_back(tile->GetRenderer());
    // Replaces the base's whole list, which after a second rebuild would otherwise still name the
    // renderers of destroyed tiles.
    SetRenderers(std::move(renderers));
}

void TiledSpikes::RemoveAllTiles()
{
    // The exchange empties the member before the first tile goes, so it does not list destroyed
    // tiles.
    for (const Tile3D* tile : std::exchange(tiles_, {}))
        if (tile)
            tile->GetObject().DestroyImmediate();
}

void TiledSpikes::ProcessCollisionEnter2D(CollisionReporter&, const Collision2D& collisionInfo)
{
    const SceneObject& other = collisionInfo.other.GetObject();
    // Something on the character layer without a wrapper, or with a wrapper that refers to no
    // character, is passed over.
    const auto* wrapper = other.Layer() == Layers::kCharacter ? other.Get<CharacterWrapper>() : nullptr;
    if (wrapper && wrapper->CharacterReference())
        wrapper->CharacterReference()->Kill(0, false);
}

void TiledSpikes::OnCreate()
{
    tilePrefab_ = ContentStorage::Instance().PrefabByType(CommonPrefabType::SpikeTile);
    Rebuild();
}

void TiledSpikes::ApplyColorScheme(const CustomColorScheme& colorScheme)
{
    for (Renderer* renderer : Renderers())
        renderer->OwnMaterial().SetColor(Material::kMainColor, colorScheme.spikesColor);
}

} // namespace game::level
