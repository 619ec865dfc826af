/*
 * Lays a row of tiles downward from the root, colours them and tells climbers where the top and
 * the exits are.
 */
#include "game/level/objects/devices/TiledLadder.h"

#include "game/level/DestroyChildren.h"
#include "game/shell/catalogue/ContentStorage.h"

namespace game::level {

Vec3 TiledLadder::TopPositionWorld() const
{
    return setup_.topPositionAnchor->Position();
}

Vec3 TiledLadder::ExitPositionWorld()
{
    if (setup_.exitAnchors.empty())
        return TopPositionWorld();
    // The counter wraps round the list: with three anchors, successive calls give 0, 1, 2 and then
    // 0 again.
    return setup_.exitAnchors[exitPositionRequestsCount_++ % setup_.exitAnchors.size()]->Position();
}

void TiledLadder::Rebuild()
{
    // Old tiles go first, or the new row would lie on top of them.
    RemoveAllTiles(true);
    tiles_ = Tile3D::LayRow(tilePrefab_, *setup_.tilesRoot, setup_.tilesCount, -kUp, *this);
}

void TiledLadder::RemoveAllTiles(bool immediate)
{
    tiles_.clear();
    DestroyChildren(*setup_.tilesRoot, immediate);
}

void TiledLadder::UpdateColorScheme()
{
    for (const Tile3D* tile : tiles_)
        tile->GetRenderer()->OwnMaterial().SetColor(Material::kMainColor, CurrentColorScheme().laddersColor);
}

void TiledLadder::OnCreate()
{
    // The order matters: laying needs the prefab, and colouring reaches just the tiles already
    // laid.
    tilePrefab_ = ContentStorage::Instance().PrefabByType(CommonPrefabType::LadderTile);
    Rebuild();
    UpdateColorScheme();
}

} // namespace game::level
