#pragma once

#include "framework/core/assets/AssetLink.h"
#include "framework/core/serialization/SerializableDictionary.h"
#include "game/shell/catalogue/CatalogueKey.h"

#include <algorithm>

namespace game::shell {

/// One entry of a storage. The link loads its asset on first use and keeps it.
struct AssetLinkWrapper {
    AssetLink link;
};

/// Links to assets by the name of their key: what every `PrefabsStorage` is, whatever its key type.
class LinkStorage {
public:
    /// The links by the name of their key.
    using AssetLinkByStringDictionary = SerializableDictionary<std::string, AssetLinkWrapper>;

    std::type_index KeyType() const { return keyType_; }

    /// Counts entries whose asset would not load too.
    int Count() const { return prefabs_.Count(); }

    /// In alphabetical order.
    std::vector<std::string> KeyNames() const
    {
        std::vector<std::string> names = prefabs_.Keys();
        std::ranges::sort(names);
        return names;
    }

    /// Null for an unknown key.
    AssetLinkWrapper* TryGetPrefab(std::string_view keyName);

    /// Links a key to the asset with that GUID, replacing an earlier link.
    void Link(const std::string& keyName, const std::string& assetGuid);

protected:
    explicit LinkStorage(std::type_index keyType) : keyType_(keyType) {}

private:
    std::type_index keyType_;
    AssetLinkByStringDictionary prefabs_;
};

/// The assets keyed by the enumeration `K`, or by text.
template <class K>
struct PrefabsStorage : LinkStorage {
    PrefabsStorage() : LinkStorage(typeid(K)) {}
};

} // namespace game::shell
