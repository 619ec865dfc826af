/*
 * Checks that the catalogue is complete: resources load, keys lead to something, and the sounds
 * and effects named in the sources exist. Enum types are walked value by value, while sound and
 * effect names are gathered from string literals in the code, so a new key or name is covered
 * without touching the tests. The last tests deal with the GUIDs that tie asset links to resource
 * paths, including the errors for a bad table.
 */
#include "content/catalogue/GuidMap.h"
#include "framework/core/Errors.h"
#include "framework/core/assets/AssetLink.h"
#include "framework/core/identity/HashUtilities.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/catalogue/ContentStorages.h"
#include "platform/storage/Resources.h"
#include "tests/support/Sources.h"
#include "tests/support/StartedGame.h"

#include <gmock/gmock.h>

using namespace game;
using shell::ContentStorage;

namespace {

using Catalogue = tests::StartedGame;

/// Expects something under every key of the type but None.
template <class Key, class Lookup>
void ExpectEveryKey(Lookup lookup)
{
    for (const Key key : EnumValues<Key>())
        if (EnumName(key) != "None") {
            // The lookup is a pointer to a member function of ContentStorage, so one helper serves
            // prefabs, icons, scenes and plain assets alike.
            EXPECT_TRUE((ContentStorage::Instance().*lookup)(key)) << TypeName<Key>() << " " << EnumName(key);
        }
}

// The fold expression runs ExpectEveryKey once for each listed type, all with the same lookup; a
// type that needs two lookups is listed in two calls.
template <class... Keys>
void ExpectEveryKeyOf(auto lookup)
{
    (ExpectEveryKey<Keys>(lookup), ...);
}

TEST_F(Catalogue, EveryEntryLoadsAndEveryTemplateBuilds)
{
    Start();
    for (const std::string& path : Resources::Paths()) {
        const std::shared_ptr<Asset> asset = Resources::Load(path);
        EXPECT_TRUE(asset) << path;
        // A resource that failed to load is null, for which the cast also gives null, so it is
        // reported once and its template is skipped.
        if (auto* objectTemplate = dynamic_cast<ObjectTemplate*>(asset.get())) {
            EXPECT_NO_THROW(objectTemplate->Prototype().Destroy()) << path;
            // Running a frame after each template lets trouble that shows only in a running game
            // reach the error check at the end.
            session.RunFrame();
        }
    }
    session.Do("expect no-errors");
}

TEST_F(Catalogue, NoKeyResolvesToNothing)
{
    using namespace game::rewards;
    Start();
    ExpectEveryKeyOf<shell::CommonPrefabType, shell::SimpleManagerType, ui::UiScreenType, ui::UiPopupType,
                     level::PerfectType, level::HealthBarType, level::BonusLevelType, level::ShopLevelType,
                     CurrencyType, CarSkinType>(&ContentStorage::PrefabByType);
    ExpectEveryKeyOf<CharacterSkinType, level::CustomColorSchemeType, level::LocationType>(
        &ContentStorage::OriginalObjectByType<Asset>);
    ExpectEveryKeyOf<shell::CommonIconType, CarSkinType, CharacterSkinType, SoftCurrencyValueType,
                     builder::DecorationType>(&ContentStorage::IconByType);
    ExpectEveryKeyOf<CarSkinType, CharacterSkinType>(&ContentStorage::DisabledIconByType);
    ExpectEveryKeyOf<shell::CommonSceneType>(&ContentStorage::SceneByType);
}

TEST_F(Catalogue, EverySoundAndEffectThatTheCodeNamesExists)
{
    Start();
    const auto soundKeys = tests::StringLiteralsIn("game/shell/feedback/SoundsKeys.h");
    // Without this, a moved or emptied header would leave the loop with nothing to check and the
    // test would pass.
    EXPECT_FALSE(soundKeys.empty());
    for (const std::string& key : soundKeys) {
        std::shared_ptr<const shell::SoundConfig> sound;
        EXPECT_TRUE(ContentStorage::Instance().TryGetSoundConfig(key, sound) && sound) << key;
    }

    int effects = 0;
    // Literals with a brace are format patterns, not whole keys: one such as VFX_{} cannot be
    // looked up and is passed over.
    for (const char* layer : {"game", "content"})
        for (const std::string& key : tests::StringLiteralsIn(layer))
            if ((key.starts_with("VFX_") || key.starts_with("Vfx_")) && key.find('{') == key.npos) {
                EXPECT_TRUE(ContentStorage::Instance().FXByKey(key)) << key;
                ++effects;
            }
    EXPECT_GT(effects, 0);
}

TEST_F(Catalogue, LinksEveryAssetByAGuidThatTheMapTurnsIntoItsResource)
{
    Start();
    const auto links = ContentStorage::Instance().Links();
    EXPECT_GT(links.size(), 100u);
    for (const auto& [asset, link] : links) {
        EXPECT_TRUE(link->IsResource()) << asset;
        // The GUID is the MD5 hash of the asset's full path, so moving or renaming a resource
        // changes its GUID.
        EXPECT_EQ(HashUtilities::Md5Hash(link->FullPath()), link->AssetGUID()) << asset;
    }
}

TEST(GuidMap, NamesTheAssetOfAMissingOrRepeatedGuid)
{
    const std::string screen = content::ResourceGuid("Objects/UiScreenType/Start");
    // Two resources and a single link still give two entries: the map is built from the resources,
    // and the links are only checked against it.
    const auto map = content::MakeGuidMap({"Objects/UiScreenType/Start", "Icons/CarSkinType/Camper"},
                                          {{"objects UiScreenType Start", screen}});
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(AssetLink::FromGuid(screen).FullPath(), "Assets/Resources/Objects/UiScreenType/Start.asset");
    EXPECT_EQ(map.at(screen), "Assets/Resources/Objects/UiScreenType/Start.asset");

    const auto errorOf = [](const std::vector<std::string>& resources, const std::string& guid) {
        try {
            content::MakeGuidMap(resources, {{"icons CarSkinType Camper", guid}});
        } catch (const ArgumentError& error) {
            return std::string(error.what());
        }
        // When nothing is thrown the result is empty, and the substring checks below fail.
        return std::string();
    };
    // No resource has this GUID, so the message must name the link that asked for it.
    EXPECT_THAT(errorOf({"Objects/UiScreenType/Start"}, "0123"), testing::HasSubstr("icons CarSkinType Camper"));
    // The GUID itself is known here, so the error can come only from the path listed twice, and
    // the message must name that path.
    EXPECT_THAT(errorOf({"Objects/UiScreenType/Start", "Objects/UiScreenType/Start"}, screen),
                testing::HasSubstr("Objects/UiScreenType/Start.asset and"));
}

} // namespace
