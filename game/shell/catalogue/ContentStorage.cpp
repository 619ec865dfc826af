/*
 * Turns catalogue keys into loaded assets. A key's type picks a storage, its entry gives a link,
 * and the link gives an asset that is then cast to what the caller wants. Null passes through each
 * of these steps, so a failed lookup ends in null and not in a crash. Effects and sounds are found
 * by string and scenes through a table of their own, so they bypass the choice by type. All
 * instance lookups share the tables behind storages_, which must not be null.
 */
#include "game/shell/catalogue/ContentStorage.h"

#include "game/shell/catalogue/ContentStorages.h"
#include "game/shell/feedback/SoundConfig.h"
#include "game/ui/widgets/VfxHandler.h"

namespace game::shell {
namespace {

// Logs only when the key's type has no icon storage at all. If the storage exists but lacks the
// entry, its answer is passed on without a message from here.
AssetLinkWrapper* TryGetIconLink(LinkStorage* storage, const CatalogueKey& key)
{
    if (storage)
        return storage->TryGetPrefab(key);
    CustomDebug::LogErrorFormat("Icon of type {0} not found!", key.name);
    return nullptr;
}

} // namespace

ContentStorage::ContentStorage() : ContentStorage(std::make_shared<ContentStorages>()) {}

// The pointer is used without a check by the lookups, so it must not be null. The default
// constructor passes empty tables for this reason.
ContentStorage::ContentStorage(std::shared_ptr<ContentStorages> storages) : storages_(std::move(storages)) {}

TemplatePtr ContentStorage::PrefabByType(const CatalogueKey& key) const
{
    // UiScreenType::Start, for example, selects screensStorage by its type, then the entry for
    // Start, then loads the linked template.
    return LoadObjectFromLinkWrapper(LinkWrapperByType(key));
}

SpritePtr ContentStorage::IconByType(const CatalogueKey& key) const
{
    return IconFromLinkWrapper(IconAssetLinkByType(key));
}

SpritePtr ContentStorage::DisabledIconByType(const CatalogueKey& key) const
{
    // Only car and character skins have disabled icons; a key of another type is logged and gives
    // null.
    return IconFromLinkWrapper(TryGetIconLink(storages_->DisabledIconsKeyedBy(key.type), key));
}

// Each way to fail has its own message: no link, no asset behind the link, or an asset that is not
// a texture.
SpritePtr ContentStorage::IconFromLinkWrapper(AssetLinkWrapper* linkWrapper) const
{
    if (!linkWrapper) {
        CustomDebug::LogError("Trying to get icon from NULL asset link wrapper!");
        return nullptr;
    }
    const std::shared_ptr<Asset> asset = LoadOriginalObjectFromLinkWrapper(linkWrapper);
    if (!asset) {
        CustomDebug::LogError("Icon asset not found!");
        return nullptr;
    }
    const auto texture = std::dynamic_pointer_cast<Texture>(asset);
    if (!texture) {
        CustomDebug::LogError("Loaded object " + asset->Name() + " is not a 2D texture!");
        return nullptr;
    }
    return Sprite::Make(texture);
}

bool ContentStorage::HasIconOfType(const CatalogueKey& key) const
{
    // Although nothing is loaded, asking about a key type without icon storage still logs an
    // error.
    return IconAssetLinkByType(key) != nullptr;
}

const SceneReference* ContentStorage::SceneByType(const CatalogueKey& key) const
{
    // The type is compared before the name is parsed, so a member of another enumeration that
    // happens to share a scene's name does not find that scene.
    const auto type = key.type == typeid(CommonSceneType) ? ParseEnum<CommonSceneType>(key.name) : std::nullopt;
    return type ? storages_->commonScenesStorage.TryGetScene(*type) : nullptr;
}

ui::VfxHandler* ContentStorage::FXByKey(std::string_view key) const
{
    const TemplatePtr effect = LoadObjectFromLinkWrapper(storages_->vfxStorage.TryGetPrefab(std::string(key)));
    // The handler belongs to the template and not to the caller. It stays valid after the local
    // pointer is gone because a loaded asset is kept.
    return effect ? effect->Get<ui::VfxHandler>() : nullptr;
}

std::vector<std::string> ContentStorage::EffectKeys() const
{
    return storages_->vfxStorage.KeyNames();
}

bool ContentStorage::TryGetSoundConfig(std::string_view key, std::shared_ptr<const SoundConfig>& soundConfig) const
{
    AssetLinkWrapper* link = storages_->soundsConfigsStorage.TryGetPrefab(std::string(key));
    // Assigned in every case, so an unknown key also clears whatever the caller had in
    // soundConfig.
    soundConfig = std::dynamic_pointer_cast<SoundConfig>(LoadOriginalObjectFromLinkWrapper(link));
    return link != nullptr;
}

int ContentStorage::CommonLevelsCount() const
{
    return storages_->commonLevelsStorage.Count();
}

int ContentStorage::BonusLevelsCount() const
{
    return storages_->bonusLevelsStorage.Count();
}

int ContentStorage::ShopLevelsCount() const
{
    return storages_->shopLevelsStorage.Count();
}

std::optional<std::type_index> ContentStorage::GetType(std::string_view typeName)
{
    // Empty tables are enough, because the key types belong to the storages and not to their
    // entries. A type that is listed twice does no harm, since the first match returns.
    for (const std::type_index type : ContentStorages().KeyTypes())
        if (TypeName(type) == typeName || FullTypeName(type) == typeName)
            return type;
    return std::nullopt;
}

std::vector<std::pair<std::string, const AssetLink*>> ContentStorage::Links() const
{
    std::vector<std::pair<std::string, const AssetLink*>> links;
    // The name is built from the kind, the key type and the key, so the same skin can appear under
    // objects, icons and disabled icons without a clash. The pointers lead into the tables and are
    // valid only while those entries exist.
    for (const auto& [kind, storage] : storages_->LinkStorages())
        for (const auto& [key, wrapper] : storage->NamedEntries())
            links.emplace_back(fmt::format("{} {} {}", kind, TypeName(storage->KeyType()), key), &wrapper->link);
    return links;
}

AssetLinkWrapper* ContentStorage::LinkWrapperByType(const CatalogueKey& key) const
{
    LinkStorage* storage = storages_->ObjectsKeyedBy(key.type);
    return storage ? storage->TryGetPrefab(key) : nullptr;
}

AssetLinkWrapper* ContentStorage::IconAssetLinkByType(const CatalogueKey& key) const
{
    return TryGetIconLink(storages_->IconsKeyedBy(key.type), key);
}

std::shared_ptr<Asset> ContentStorage::LoadOriginalObjectFromLinkWrapper(AssetLinkWrapper* linkWrapper)
{
    // Accepts null, so callers can pass on the result of a lookup unchecked.
    return linkWrapper ? linkWrapper->link.GetAsset() : nullptr;
}

TemplatePtr ContentStorage::LoadObjectFromLinkWrapper(AssetLinkWrapper* linkWrapper)
{
    // An asset of another kind, such as a texture, gives null here just as a missing one does.
    return std::dynamic_pointer_cast<ObjectTemplate>(LoadOriginalObjectFromLinkWrapper(linkWrapper));
}

} // namespace game::shell
