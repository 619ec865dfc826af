/*
 * Pictures the character skins and the cars, one cell for each value of their enums except None.
 * SkinsSheet and CarsSheet install the content first, because Icons reads from the catalogue.
 * BagsSheet instead puts its figures together from the meshes of each outfit.
 */
#include "content/Install.h"
#include "content/cars/CarDesign.h"
#include "content/characters/Skeleton.h"
#include "content/characters/skins/Skins.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "platform/render/Snapshot.h"
#include "tools/contactsheet/Grid.h"

using namespace game;

namespace tools {
namespace {

template <class Type>
std::vector<Type> AllButNone()
{
    std::vector<Type> types = EnumValues<Type>();
    std::erase(types, Type::None);
    return types;
}

/// The icon, with the locked one small in its corner.
Image Icons(const CatalogueKey& key, int size)
{
    const ContentStorage& catalogue = ContentStorage::Instance();
    Image picture = catalogue.IconByType(key)->texture->Pixels().Resized(size, size);
    // At a size of 160 the locked icon is 40 pixels wide and starts at 120, 120, flush with the
    // bottom right corner.
    const int small = size / 4;
    picture.Blend(catalogue.DisabledIconByType(key)->texture->Pixels().Resized(small, small), size - small,
                  size - small);
    return picture;
}

} // namespace

Image SkinsSheet()
{
    content::Install();
    std::vector<Cell> cells;
    for (const auto type : AllButNone<rewards::CharacterSkinType>())
        cells.push_back({EnumName(type), Icons(type, 160)});
    return Grid(cells, 10);
}

/// As a level shows them: from the side, and in a bank vault with their loot.
Image BagsSheet()
{
    std::vector<Cell> cells;
    for (const auto type : AllButNone<rewards::CharacterSkinType>()) {
        const content::Outfit& outfit = content::SkinOutfit(type);
        // A copy, since the hat and the bag are appended to it and the outfit's own body must stay
        // as it is.
        Mesh figure = *outfit.body;
        for (const auto& [piece, mount] :
             {std::pair{outfit.hat, content::kHeadCenter}, {outfit.bag, content::kBagMount}})
            if (piece)
                figure.Append(*piece, glm::translate(Mat4(1), mount));
        // The same frame for every figure keeps them all at one scale, whatever the size of their
        // hats and bags.
        const Bounds frame{{-0.1f, 0, -1}, {0.1f, 3.2f, 0.6f}};
        cells.push_back(
            {EnumName(type),
             Snapshot(figure, {.width = 140, .height = 160, .turn = 112, .tilt = 8, .frame = frame, .margin = 0})});
    }
    return Grid(cells, 10);
}

Image CarsSheet()
{
    content::Install();
    std::vector<Cell> cells;
    for (const auto type : AllButNone<rewards::CarSkinType>()) {
        // A fixed frame here too, so that long and short cars can be compared.
        const Bounds frame{{-2.8f, 0, -1.2f}, {2.8f, 3.6f, 1.2f}};
        const Image side = Snapshot(*content::CarDesign::Of(type).Assembled(),
                                    {.width = 260, .height = 200, .tilt = 10, .frame = frame, .margin = 0});
        // The side view is 200 pixels high and the icons 220, and Strip lines them up along the
        // bottom.
        cells.push_back({EnumName(type), Strip({side, Icons(type, 220)})});
    }
    return Grid(cells, 3);
}

} // namespace tools
