#pragma once

namespace content {

class Catalogue;

/// The level locations of assets/scenery/locations.json and the palettes of palettes.json beside it.
void AddLocations(Catalogue& catalogue);

} // namespace content
