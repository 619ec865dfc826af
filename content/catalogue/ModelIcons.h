#pragma once

#include "content/catalogue/Catalogue.h"
#include "platform/render/Snapshot.h"

namespace content {

/// Enters the normal and the locked icon of something to collect, both drawn from its model when first shown.
void AddModelIcons(Catalogue& catalogue, const CatalogueKey& key, std::function<MeshPtr()> model, SnapshotStyle style);

} // namespace content
