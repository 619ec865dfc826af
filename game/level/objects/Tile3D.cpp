/*
 * Builds rows of tiles from a template, wiring each tile's collision reporter to a common
 * receiver.
 */
#include "game/level/objects/Tile3D.h"

#include "game/shell/objects/ObjectCreator.h"

namespace game::level {

std::vector<Ref<Tile3D>> Tile3D::LayRow(const TemplatePtr& tilePrefab, Transform& root, int count, Vec3 direction,
                                        Component& receiver)
{
    std::vector<Ref<Tile3D>> tiles;
    Vec3 position(0);
    for (int i = 0; i < count; ++i) {
        auto* tile = ObjectCreator::CreateObject<Tile3D>(tilePrefab, &root);
        // A failed creation ends the row, so the result can hold fewer than `count` tiles.
        if (!tile)
            break;
        tile->Reporter().SetTarget(&receiver);
        tile->GetTransform().SetLocalPosition(position);
        // Tiles 2 wide along (1, 0, 0) land at x = 0, 2, 4.
        position += direction * tile->Size();
        tiles.emplace_back(tile);
    }
    return tiles;
}

} // namespace game::level
