/*
 * Finds the storage that answers for a key type by searching short lists of pointers to the
 * struct's own members. Objects and Icons are the source for lookups by type, for the list of key
 * types and for the full list of link storages. A storage left out of its list is therefore
 * invisible to all three. The lists are built anew on each call, so the pointers refer to the
 * instance that was asked.
 */
#include "game/shell/catalogue/ContentStorages.h"

namespace game::shell {
namespace {

// The first match wins, so no two storages in one list may share a key type.
LinkStorage* KeyedBy(std::type_index keyType, const std::vector<LinkStorage*>& storages)
{
    const auto match = std::ranges::find(storages, keyType, &LinkStorage::KeyType);
    return match == storages.end() ? nullptr : *match;
}

} // namespace

LinkStorage* ContentStorages::ObjectsKeyedBy(std::type_index keyType)
{
    return KeyedBy(keyType, Objects());
}

LinkStorage* ContentStorages::IconsKeyedBy(std::type_index keyType)
{
    return KeyedBy(keyType, Icons());
}

LinkStorage* ContentStorages::DisabledIconsKeyedBy(std::type_index keyType)
{
    return KeyedBy(keyType, {&carSkinDisabledIconsStorage, &characterSkinDisabledIconsStorage});
}

std::vector<std::type_index> ContentStorages::KeyTypes()
{
    // Added by hand, because the scenes are in neither list.
    std::vector<std::type_index> types{typeid(CommonSceneType)};
    // CarSkinType and CharacterSkinType occur in both lists and so are returned twice. The
    // disabled icons use the same two types and would add nothing new.
    for (const auto& storages : {Objects(), Icons()})
        for (const LinkStorage* storage : storages)
            types.push_back(storage->KeyType());
    return types;
}

std::vector<std::pair<std::string, LinkStorage*>> ContentStorages::LinkStorages()
{
    std::vector<std::pair<std::string, LinkStorage*>> storages;
    for (LinkStorage* storage : Objects())
        storages.emplace_back("objects", storage);
    for (LinkStorage* storage : Icons())
        storages.emplace_back("icons", storage);
    // The same pair as in DisabledIconsKeyedBy; a new storage of disabled icons has to be added in
    // both places.
    for (LinkStorage* storage :
         std::initializer_list<LinkStorage*>{&carSkinDisabledIconsStorage, &characterSkinDisabledIconsStorage})
        storages.emplace_back("disabled icons", storage);
    // Effects and sounds are both keyed by strings, so a search by type could not tell them apart.
    // They are listed only here and otherwise reached by name.
    storages.emplace_back("effects", &vfxStorage);
    storages.emplace_back("sounds", &soundsConfigsStorage);
    return storages;
}

std::vector<LinkStorage*> ContentStorages::Objects()
{
    return {&commonPrefabsStorage,
            &alwaysExistingManagersStorage,
            &simpleManagersStorage,
            &screensStorage,
            &popupsStorage,
            &perfectsStorage,
            &healthBarsStorage,
            &flyingCurrencyPrefabsStorage,
            &commonLevelsStorage,
            &bonusLevelsStorage,
            &shopLevelsStorage,
            &characterSkinsStorage,
            &customColorSchemesStorage,
            &carSkinsStorage,
            &locationsStorage};
}

std::vector<LinkStorage*> ContentStorages::Icons()
{
    return {&commonIconsStorage, &carSkinIconsStorage, &characterSkinIconsStorage, &softCurrencyIconsStorage,
            &decorationIconsStorage};
}

} // namespace game::shell
