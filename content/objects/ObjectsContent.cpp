/*
 * Hands the kit's objects to the game: the spike and ladder tiles become templates in the
 * catalogue, and seven calls register the readers for the other kinds of level object.
 */
#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"
#include "content/objects/Kit.h"

namespace content {

void AddObjectsContent(Catalogue& catalogue)
{
    catalogue.AddTemplate(CommonPrefabType::SpikeTile, BuildSpikeTile);
    catalogue.AddTemplate(CommonPrefabType::LadderTile, BuildLadderTile);
}

void AddObjectReaders(ObjectReaders& readers)
{
    AddPickupReaders(readers);
    AddObstacleReaders(readers);
    AddExplosiveReaders(readers);
    AddHazardReaders(readers);
    AddLiquidReaders(readers);
    AddDeviceReaders(readers);
    AddPipeReader(readers);
}

} // namespace content
