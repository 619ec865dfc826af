/*
 * Registers two snapshot loaders for one model, with a common size and outline.
 */
#include "content/catalogue/ModelIcons.h"

namespace content {

void AddModelIcons(Catalogue& catalogue, const CatalogueKey& key, std::function<MeshPtr()> model, SnapshotStyle style)
{
    style.width = 320;
    style.height = 320;
    style.margin = 0.02f;
    style.outlineWidth = 4;
    catalogue.AddIcon(key, [=] { return SnapshotTexture(model, style); });
    // The first loader has already copied the style, so only the disabled icon becomes a
    // silhouette.
    style.silhouette = Color::Hex(0x4a4472);
    catalogue.AddDisabledIcon(key, [=] { return SnapshotTexture(model, style); });
}

} // namespace content
