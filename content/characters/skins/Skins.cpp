/*
 * Registers a skin record and its icons for each character skin type except None. The game's skins
 * use outfits that are read once and kept, with hat and bag wrapped as templates. Icons take a
 * separate path: they read the costume again in its finer form and keep only the portrait.
 */
#include "content/characters/skins/Skins.h"

#include "content/catalogue/ModelIcons.h"
#include "game/level/characters/skins/Accessory.h"
#include "game/level/characters/skins/CharacterSkin.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using rewards::CharacterSkinType;

DataNode Costume(CharacterSkinType type)
{
    static const DataNode costumes = DataNode::Load("characters/skins.json");
    return costumes[EnumName(type)];
}

template <class Piece>
TemplatePtr AccessoryTemplate(std::string name, const MeshPtr& mesh)
{
    // A costume without this piece yields a null prefab rather than an empty object.
    if (!mesh)
        return nullptr;
    // The lambda holds its own share of the mesh, so the template can be used after the caller's
    // pointer is gone.
    return MakeTemplate(std::move(name), [mesh](SceneObject& root) {
        root.Add<MeshRenderer>({mesh});
        root.Add<Piece>().FillFields();
    });
}

std::shared_ptr<Asset> MakeSkin(CharacterSkinType type)
{
    const Outfit& outfit = SkinOutfit(type);
    return std::make_shared<level::CharacterSkin>(level::CharacterSkin::Setup{
        .bodyMaterial = Material::Default(),
        .bodyMesh = outfit.body,
        .hatPrefab = AccessoryTemplate<level::Hat>(EnumName(type) + "Hat", outfit.hat),
        .bagPrefab = AccessoryTemplate<level::Bag>(EnumName(type) + "Bag", outfit.bag),
    });
}

} // namespace

const Outfit& SkinOutfit(CharacterSkinType type)
{
    // A map never moves its entries, so references handed out stay valid as more skins are read.
    // If reading throws, no entry is left behind and the next call tries again.
    static std::map<CharacterSkinType, Outfit> outfits;
    if (!outfits.contains(type))
        outfits[type] = Outfit::Read(Costume(type));
    return outfits[type];
}

void AddSkins(Catalogue& catalogue)
{
    for (const CharacterSkinType type : EnumValues<CharacterSkinType>()) {
        if (type == CharacterSkinType::None)
            continue;
        catalogue.AddRecord(type, [type] { return MakeSkin(type); });
        AddModelIcons(catalogue, type, [type] { return Outfit::Read(Costume(type), true).Portrait(); },
                      {.turn = 160, .tilt = 4});
    }
}

} // namespace content
