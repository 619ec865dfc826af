#pragma once

#include "game/shell/catalogue/CatalogueKey.h"
#include "game/shell/catalogue/CommonIconType.h"
#include "game/shell/catalogue/CommonPrefabType.h"
#include "game/shell/utilities/SimpleScriptableSingleton.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectTemplate.h"

namespace framework::core {
class AssetLink;
}

namespace game::ui {
class VfxHandler;
}

namespace game::shell {

struct AssetLinkWrapper;
struct ContentStorages;
struct SceneReference;
class SoundConfig;

/// The catalogue of everything authored: `ContentStorage::Instance().PrefabByType(UiScreenType::Start)`. An asset is
/// loaded on its first lookup and then kept. What is missing gives null; only a missing icon is logged.
class ContentStorage final : public SimpleScriptableSingleton<ContentStorage> {
public:
    /// An empty catalogue.
    ContentStorage();
    explicit ContentStorage(std::shared_ptr<ContentStorages> storages);

    /// The template of a manager, screen, popup, level, car or widget.
    TemplatePtr PrefabByType(const CatalogueKey& key) const;

    /// A record such as a skin, a palette or a location; null when the asset is no `T`.
    template <class T = Asset>
    std::shared_ptr<T> OriginalObjectByType(const CatalogueKey& key) const
    {
        return std::dynamic_pointer_cast<T>(LoadOriginalObjectFromLinkWrapper(LinkWrapperByType(key)));
    }

    /// Each call makes a new sprite over the whole texture.
    SpritePtr IconByType(const CatalogueKey& key) const;
    /// The look of a skin or a car that cannot be had.
    SpritePtr DisabledIconByType(const CatalogueKey& key) const;
    SpritePtr IconFromLinkWrapper(AssetLinkWrapper* linkWrapper) const;
    /// Loads nothing.
    bool HasIconOfType(const CatalogueKey& key) const;

    const SceneReference* SceneByType(const CatalogueKey& key) const;

    /// The handler on an effect's template, for `ObjectCreator::CreatVfx`.
    ui::VfxHandler* FXByKey(std::string_view key) const;
    std::vector<std::string> EffectKeys() const;

    /// True when the key is known, even if its record does not load and `soundConfig` is null.
    bool TryGetSoundConfig(std::string_view key, std::shared_ptr<const SoundConfig>& soundConfig) const;

    int CommonLevelsCount() const;
    int BonusLevelsCount() const;
    int ShopLevelsCount() const;

    /// Pools fill on first use, so there is nothing to warm up.
    void InitializatePools() {}

    /// Every link, after the name of its asset: "icons CarSkinType Camper".
    std::vector<std::pair<std::string, const AssetLink*>> Links() const;

    /// The key type of that plain or qualified name.
    static std::optional<std::type_index> GetType(std::string_view typeName);

private:
    AssetLinkWrapper* LinkWrapperByType(const CatalogueKey& key) const;
    AssetLinkWrapper* IconAssetLinkByType(const CatalogueKey& key) const;
    static std::shared_ptr<Asset> LoadOriginalObjectFromLinkWrapper(AssetLinkWrapper* linkWrapper);
    static TemplatePtr LoadObjectFromLinkWrapper(AssetLinkWrapper* linkWrapper);

    std::shared_ptr<ContentStorages> storages_;
};

} // namespace game::shell
