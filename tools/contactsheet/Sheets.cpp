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
/// Each level of a third of the campaign as a plan, with the prisoners' paths in its solution.
Image LevelsSheet(size_t share);
/// Each level of a third of the campaign as its first view in play at 9:16 and at 9:21, with the banner, over its
/// number.
Image OpeningsSheet(size_t share);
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
        {"levels-early", [] { return LevelsSheet(0); }},
        {"levels-middle", [] { return LevelsSheet(1); }},
        {"levels-late", [] { return LevelsSheet(2); }},
        {"openings-early", [] { return OpeningsSheet(0); }},
        {"openings-middle", [] { return OpeningsSheet(1); }},
        {"openings-late", [] { return OpeningsSheet(2); }},
        {"screenshot-digging", DiggingScreenshot, kScreenshotQuality},
        {"screenshot-puzzle", PuzzleScreenshot, kScreenshotQuality},
        {"screenshot-result", ResultScreenshot, kScreenshotQuality},
        {"screenshot-home", HomeScreenshot, kScreenshotQuality},
    };
    return sheets;
}

} // namespace tools
