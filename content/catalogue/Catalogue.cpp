/*
 * Files most content in two places: the loader goes to `Resources` under a path made from folder,
 * key type and key name, and a storage links the key to the GUID of that path. The game goes the
 * other way, from key to GUID to path to loader. Scenes differ, being linked by name, and settings
 * are registered without a link.
 */
#include "content/catalogue/Catalogue.h"

#include "content/catalogue/GuidMap.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/catalogue/ContentStorages.h"
#include "platform/scene/Scenes.h"

namespace content {
namespace {

Catalogue::Loader TemplateLoader(std::string name, Catalogue::Builder builder)
{
    // The closure owns the name and the builder, as it runs long after the caller's arguments are
    // gone.
    return [name = std::move(name), builder = std::move(builder)] { return MakeTemplate(name, builder); };
}

/// Registers the asset under the folder and gives its GUID: an editor links an asset by GUID, which the game turns back
/// into the path through the GUID map.
std::string Register(std::string_view folder, std::string_view key, Catalogue::Loader loader)
{
    const std::string path = fmt::format("{}/{}", folder, key);
    Resources::Register(path, std::move(loader));
    return ResourceGuid(path);
}

} // namespace

Catalogue::Catalogue() : storages_(std::make_shared<ContentStorages>())
{
    // The loader shares ownership of the storages, so they outlive this object, and entries added
    // after the constructor still land in the storages it hands over.
    AddSettings<ContentStorage>([storages = storages_] { return std::make_shared<ContentStorage>(storages); });
}

void Catalogue::AddTemplate(const CatalogueKey& key, Builder builder, std::string name)
{
    AddRecord(key, TemplateLoader(name.empty() ? key.name : std::move(name), std::move(builder)));
}

void Catalogue::AddRecord(const CatalogueKey& key, Loader loader)
{
    Add(storages_->ObjectsKeyedBy(key.type), "Objects", key, std::move(loader));
}

void Catalogue::ReplaceRecord(const CatalogueKey& key, Loader loader)
{
    // The path must be spelled as `Add` spells it for "Objects". The GUID depends on the path
    // alone, so the link made earlier then leads to the new loader. No link is made here, so the
    // key must have been added before.
    Resources::Register(fmt::format("Objects/{}/{}", TypeName(key.type), key.name), std::move(loader));
}

void Catalogue::AddIcon(const CatalogueKey& key, Loader loader)
{
    Add(storages_->IconsKeyedBy(key.type), "Icons", key, std::move(loader));
}

void Catalogue::AddDisabledIcon(const CatalogueKey& key, Loader loader)
{
    Add(storages_->DisabledIconsKeyedBy(key.type), "DisabledIcons", key, std::move(loader));
}

void Catalogue::AddEffect(const std::string& key, Builder builder)
{
    storages_->vfxStorage.Link(key, Register("Effects", key, TemplateLoader(key, std::move(builder))));
}

void Catalogue::AddSound(const std::string& key, Loader loader)
{
    storages_->soundsConfigsStorage.Link(key, Register("Sounds", key, std::move(loader)));
}

void Catalogue::AddScene(CommonSceneType type, Builder builder)
{
    const std::string name = EnumName(type);
    Scenes::Register(name, std::move(builder));
    storages_->commonScenesStorage.Prefabs().AddStoredEntry(type, {name});
}

void Catalogue::Add(LinkStorage* storage, std::string_view folder, const CatalogueKey& key, Loader loader)
{
    // A null storage means that this type of key has none of the kind asked for. The check comes
    // before `Register`, so a refused entry leaves no resource behind.
    if (!storage)
        throw std::invalid_argument(
            fmt::format("The catalogue has no {} keyed by {}.", folder, FullTypeName(key.type)));
    storage->Link(key, Register(fmt::format("{}/{}", folder, TypeName(key.type)), key.name, std::move(loader)));
}

} // namespace content
