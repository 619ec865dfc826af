#pragma once

#include "content/Vocabulary.h"
#include "game/shell/catalogue/CatalogueKey.h"
#include "game/shell/catalogue/CommonIconType.h"
#include "game/shell/catalogue/CommonPrefabType.h"
#include "game/shell/managers/SimpleManagerType.h"
#include "game/shell/scenes/CommonSceneType.h"
#include "platform/core/TypeName.h"
#include "platform/storage/Resources.h"

namespace game::shell {
struct ContentStorages;
class LinkStorage;
} // namespace game::shell

namespace content {

/// Where each area of the content enters what it authors, for the game to find through `ContentStorage`. Nothing is
/// built or read until the game first asks for it. Entering a key again replaces it.
class Catalogue {
public:
    using Builder = ObjectTemplate::Builder;
    using Loader = Resources::Loader;

    /// Registers the catalogue itself among the resources.
    Catalogue();

    /// A manager, screen, popup, level, car or widget. Its copies are named `name`, or else after the key.
    void AddTemplate(const CatalogueKey& key, Builder builder, std::string name = {});

    /// A manager that has nothing to author.
    template <class Manager>
    void AddManager(SimpleManagerType type)
    {
        AddTemplate(type, [](SceneObject& root) { root.Add<Manager>(); });
    }

    /// A skin, a palette or a location.
    void AddRecord(const CatalogueKey& key, Loader loader);

    /// Swaps an entry for another after the content is installed, and before the game first asks for it.
    static void ReplaceRecord(const CatalogueKey& key, Loader loader);
    /// The loaders give a `Texture`.
    void AddIcon(const CatalogueKey& key, Loader loader);
    void AddDisabledIcon(const CatalogueKey& key, Loader loader);

    /// The builder puts a `VfxHandler` on the root.
    void AddEffect(const std::string& key, Builder builder);

    /// The loader gives a `SoundConfig`.
    void AddSound(const std::string& key, Loader loader);

    void AddScene(CommonSceneType type, Builder builder);

    /// A settings asset, which the game loads by the name of its class.
    template <class Settings>
    void AddSettings(Loader loader)
    {
        Resources::Register(TypeName<Settings>(), std::move(loader));
    }

private:
    void Add(LinkStorage* storage, std::string_view folder, const CatalogueKey& key, Loader loader);

    std::shared_ptr<ContentStorages> storages_;
};

} // namespace content
