/*
 * Holds the tables of the catalogue as plain members and maps a key's type to the right one. The
 * same key type may serve several tables, so each kind of content has its own lookup: objects,
 * icons and disabled icons. Effects, sounds and scenes stand outside those lookups and are read
 * directly from their members. The pointers handed out lead into this struct, so it must outlive
 * their use.
 */
#pragma once

#include "game/builder/BuilderTypes.h"
#include "game/level/LevelTypes.h"
#include "game/level/PerfectType.h"
#include "game/level/characters/HealthBarType.h"
#include "game/level/dressing/CustomColorSchemeType.h"
#include "game/level/dressing/LocationType.h"
#include "game/rewards/CarSkinType.h"
#include "game/rewards/CharacterSkinType.h"
#include "game/rewards/CurrencyType.h"
#include "game/shell/catalogue/CommonIconType.h"
#include "game/shell/catalogue/CommonPrefabType.h"
#include "game/shell/catalogue/PrefabsStorage.h"
#include "game/shell/managers/SimpleManagerType.h"
#include "game/shell/scenes/ScenesStorage.h"
#include "game/ui/UiPopupType.h"
#include "game/ui/UiScreenType.h"

namespace game::shell {

/// The table of each storage, after its key.
using AssetLinkByCommonPrefabTypeDictionary = AssetLinkDictionary<CommonPrefabType>;
using AssetLinkByAlwaysExistingManagerTypeDictionary = AssetLinkDictionary<AlwaysExistingManagerType>;
using AssetLinkBySimpleManagerTypeDictionary = AssetLinkDictionary<SimpleManagerType>;
using AssetLinkByUiScreenTypeDictionary = AssetLinkDictionary<ui::UiScreenType>;
using AssetLinkByUiPopupTypeDictionary = AssetLinkDictionary<ui::UiPopupType>;
using AssetLinkByPerfectTypeDictionary = AssetLinkDictionary<level::PerfectType>;
using AssetLinkByHealthBarTypeDictionary = AssetLinkDictionary<level::HealthBarType>;
using AssetLinkByCurrencyTypeDictionary = AssetLinkDictionary<rewards::CurrencyType>;
using AssetLinkByCommonLevelTypeDictionary = AssetLinkDictionary<level::CommonLevelType>;
using AssetLinkByBonusLevelTypeDictionary = AssetLinkDictionary<level::BonusLevelType>;
using AssetLinkByShopLevelTypeDictionary = AssetLinkDictionary<level::ShopLevelType>;
using AssetLinkByCharacterSkinTypeDictionary = AssetLinkDictionary<rewards::CharacterSkinType>;
using AssetLinkByCustomColorSchemeTypeDictionary = AssetLinkDictionary<level::CustomColorSchemeType>;
using AssetLinkByCarSkinTypeDictionary = AssetLinkDictionary<rewards::CarSkinType>;
using AssetLinkByLocationTypeDictionary = AssetLinkDictionary<level::LocationType>;
using AssetLinkByCommonIconTypeDictionary = AssetLinkDictionary<CommonIconType>;
using AssetLinkBySoftCurrencyValueTypeDictionary = AssetLinkDictionary<rewards::SoftCurrencyValueType>;
using AssetLinkByDecorationTypeDictionary = AssetLinkDictionary<builder::DecorationType>;
/// For the effects and the sounds.
using AssetLinkByStringDictionary = AssetLinkDictionary<std::string>;

using CommonPrefabsStorage = PrefabsStorage<CommonPrefabType>;
using AlwaysExistingManagersStorage = PrefabsStorage<AlwaysExistingManagerType>;
using SimpleManagersStorage = PrefabsStorage<SimpleManagerType>;
using ScreensStorage = PrefabsStorage<ui::UiScreenType>;
using PopupsStorage = PrefabsStorage<ui::UiPopupType>;
using PerfectsStorage = PrefabsStorage<level::PerfectType>;
using HealthBarsStorage = PrefabsStorage<level::HealthBarType>;
using FlyingCurrencyPrefabsStorage = PrefabsStorage<rewards::CurrencyType>;
using CommonLevelsStorage = PrefabsStorage<level::CommonLevelType>;
using BonusLevelsStorage = PrefabsStorage<level::BonusLevelType>;
using ShopLevelsStorage = PrefabsStorage<level::ShopLevelType>;
using CharacterSkinsStorage = PrefabsStorage<rewards::CharacterSkinType>;
using CustomColorSchemesStorage = PrefabsStorage<level::CustomColorSchemeType>;
using CarSkinsStorage = PrefabsStorage<rewards::CarSkinType>;
using LocationsStorage = PrefabsStorage<level::LocationType>;
using CommonIconsStorage = PrefabsStorage<CommonIconType>;
using CarSkinIconsStorage = PrefabsStorage<rewards::CarSkinType>;
using CharacterSkinIconsStorage = PrefabsStorage<rewards::CharacterSkinType>;
using SoftCurrencyIconsStorage = PrefabsStorage<rewards::SoftCurrencyValueType>;
using DecorationIconsStorage = PrefabsStorage<builder::DecorationType>;
using CarSkinDisabledIconsStorage = PrefabsStorage<rewards::CarSkinType>;
using CharacterSkinDisabledIconsStorage = PrefabsStorage<rewards::CharacterSkinType>;
using VFXsStorage = PrefabsStorage<std::string>;
using SoundsConfigsStorage = PrefabsStorage<std::string>;

/// What the catalogue holds, and which storage answers for which type of key.
struct ContentStorages {
    /// Each is null for a key type that has no storage of that kind.
    LinkStorage* ObjectsKeyedBy(std::type_index keyType);
    // A CarSkinType key finds carSkinIconsStorage here, but carSkinsStorage through
    // ObjectsKeyedBy.
    LinkStorage* IconsKeyedBy(std::type_index keyType);
    // Answers for CarSkinType and CharacterSkinType only.
    LinkStorage* DisabledIconsKeyedBy(std::type_index keyType);

    // The enumerations that can be used as keys, scenes included. A type may occur more than once,
    // and the string keys of effects and sounds are left out.
    std::vector<std::type_index> KeyTypes();

    /// Every storage of links, after what it holds: "objects", "icons", "disabled icons", "effects" or "sounds".
    std::vector<std::pair<std::string, LinkStorage*>> LinkStorages();

    // From here to locationsStorage the members are those listed in Objects(). A new one must be
    // added there too, or lookups by its type give null.
    CommonPrefabsStorage commonPrefabsStorage;
    AlwaysExistingManagersStorage alwaysExistingManagersStorage;
    SimpleManagersStorage simpleManagersStorage;
    ScreensStorage screensStorage;
    PopupsStorage popupsStorage;
    PerfectsStorage perfectsStorage;
    HealthBarsStorage healthBarsStorage;
    // Keyed by CurrencyType, while softCurrencyIconsStorage is keyed by SoftCurrencyValueType, so
    // a key for one finds nothing in the other.
    FlyingCurrencyPrefabsStorage flyingCurrencyPrefabsStorage;
    // Each kind of level has a storage and a key type of its own, which lets ContentStorage count
    // them separately.
    CommonLevelsStorage commonLevelsStorage;
    BonusLevelsStorage bonusLevelsStorage;
    ShopLevelsStorage shopLevelsStorage;
    // Skins, colour schemes and locations are records, to be read with OriginalObjectByType;
    // PrefabByType gives null for an asset that is not a template.
    CharacterSkinsStorage characterSkinsStorage;
    CustomColorSchemesStorage customColorSchemesStorage;
    CarSkinsStorage carSkinsStorage;
    LocationsStorage locationsStorage;

    // From here to decorationIconsStorage the members are those listed in Icons().
    CommonIconsStorage commonIconsStorage;
    CarSkinIconsStorage carSkinIconsStorage;
    CharacterSkinIconsStorage characterSkinIconsStorage;
    SoftCurrencyIconsStorage softCurrencyIconsStorage;
    // DecorationType has icons only; looking up an object by such a key gives null.
    DecorationIconsStorage decorationIconsStorage;

    // The same C++ type as carSkinsStorage and carSkinIconsStorage, since all three aliases name
    // one PrefabsStorage. The compiler will not notice if they are mixed up, so check by member
    // name when editing the lists.
    CarSkinDisabledIconsStorage carSkinDisabledIconsStorage;
    CharacterSkinDisabledIconsStorage characterSkinDisabledIconsStorage;

    // Found by name through FXByKey.
    VFXsStorage vfxStorage;
    // Also keyed by strings, but its entries lead to sound records and not to templates.
    SoundsConfigsStorage soundsConfigsStorage;

    // Not among the link storages: it gives scene references, and only SceneByType reads it.
    CommonScenesStorage commonScenesStorage;

private:
    // Key types must be unique within this list and within Icons(), because a search stops at the
    // first match. The same type may still appear once in each.
    std::vector<LinkStorage*> Objects();
    std::vector<LinkStorage*> Icons();
};

} // namespace game::shell
