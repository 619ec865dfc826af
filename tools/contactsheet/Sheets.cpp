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
Image HomeScreenshot();
// EffectSheets.cpp
Image EffectsSheet();
Image InterfaceEffectsSheet();
// PaletteSheet.cpp
Image PalettesSheet();
// CampaignSheets.cpp
Image EarlyLevelsSheet();
Image MiddleLevelsSheet();
Image LateLevelsSheet();
Image EarlyOpeningsSheet();
Image MiddleOpeningsSheet();
Image LateOpeningsSheet();
// Screenshots.cpp
Image DiggingScreenshot();
Image PuzzleScreenshot();
Image ResultScreenshot();
// ScreenSheets.cpp
Image ScreensSheet();
Image TallScreensSheet();

const std::vector<Sheet>& AllSheets()
{
    constexpr int kScreenshotQuality = 88;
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
        {"screens", ScreensSheet},
        {"screens-tall", TallScreensSheet},
        {"levels-early", EarlyLevelsSheet},
        {"levels-middle", MiddleLevelsSheet},
        {"levels-late", LateLevelsSheet},
        {"openings-early", EarlyOpeningsSheet},
        {"openings-middle", MiddleOpeningsSheet},
        {"openings-late", LateOpeningsSheet},
        {"screenshot-digging", DiggingScreenshot, kScreenshotQuality},
        {"screenshot-puzzle", PuzzleScreenshot, kScreenshotQuality},
        {"screenshot-result", ResultScreenshot, kScreenshotQuality},
        {"screenshot-home", HomeScreenshot, kScreenshotQuality},
    };
    return sheets;
}

} // namespace tools
