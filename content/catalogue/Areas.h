#pragma once

namespace content {

class Catalogue;

// Each is defined in its own folder, as content/ui/UiContent.cpp is.

/// The hub, the shell's own managers, the sounds, the settings and start-up.
void AddShellContent(Catalogue& catalogue);
/// The ad settings, and the looks of the ad stand-in.
void AddAdvertisingContent(Catalogue& catalogue);
/// The accounts at the stores and at the analytics, attribution and games services.
void AddSdkContent(Catalogue& catalogue);
/// The interface manager, the loader, screens, popups, widgets and the result scenes.
void AddUiContent(Catalogue& catalogue);
/// The level, order, camera and touch managers, the levels, palettes and locations.
void AddLevelContent(Catalogue& catalogue);
/// The pieces that hazards and devices are tiled from.
void AddObjectsContent(Catalogue& catalogue);
/// Prisoners' skins and their icons, emoji and health bars.
void AddCharactersContent(Catalogue& catalogue);
/// Cars and their icons.
void AddCarsContent(Catalogue& catalogue);
/// Particle effects.
void AddEffectsContent(Catalogue& catalogue);
/// The shop, chests, roulette and gallery.
void AddRewardsContent(Catalogue& catalogue);
/// The builder and its scene, screens and icons.
void AddBuilderContent(Catalogue& catalogue);

} // namespace content
