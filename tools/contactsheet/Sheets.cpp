#include "tools/contactsheet/Sheets.h"

using platform::Image;

namespace tools {

// CollectionSheets.cpp
Image SkinsSheet();
Image BagsSheet();
Image CarsSheet();
// AnimationSheets.cpp
Image MovesSheet();
Image FightsAndDancesSheet();
// BuilderSheets.cpp
Image BuildingsSheet();
Image DecorationsSheet();
Image LocationsSheet();
// EffectSheets.cpp
Image EffectsSheet();
Image InterfaceEffectsSheet();
// PaletteSheet.cpp
Image PalettesSheet();

const std::vector<Sheet>& AllSheets()
{
    static const std::vector<Sheet> sheets{
        {"skins", SkinsSheet},
        {"bags", BagsSheet},
        {"cars", CarsSheet},
        {"buildings", BuildingsSheet},
        {"decorations", DecorationsSheet},
        {"locations", LocationsSheet},
        {"moves", MovesSheet},
        {"fights-and-dances", FightsAndDancesSheet},
        {"effects", EffectsSheet},
        {"interface-effects", InterfaceEffectsSheet},
        {"palettes", PalettesSheet},
    };
    return sheets;
}

} // namespace tools
