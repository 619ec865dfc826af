#pragma once

#include "framework/core/assets/AssetLink.h"
#include "game/shell/catalogue/CatalogueKey.h"

#include <map>

namespace game::shell {

/// One entry of a storage. The link loads its asset on first use and keeps it.
struct AssetLinkWrapper {
    AssetLink link;
};

/// Links to assets by the name of their key: what every `PrefabsStorage` is, whatever its key type.
class LinkStorage {
public:
    std::type_index KeyType() const { return keyType_; }

    /// Counts entries whose asset would not load too.
    int Count() const { return static_cast<int>(prefabs_.size()); }

    /// In alphabetical order.
    std::vector<std::string> KeyNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : prefabs_)
            names.push_back(entry.first);
        return names;
    }

    /// Null for an unknown key.
    AssetLinkWrapper* TryGetPrefab(std::string_view keyName);

    /// Links a key to a path among the resources, replacing an earlier link.
    void Link(const std::string& keyName, const std::string& resourcePath);

protected:
    explicit LinkStorage(std::type_index keyType) : keyType_(keyType) {}

private:
    std::type_index keyType_;
    std::map<std::string, AssetLinkWrapper, std::less<>> prefabs_;
};

/// The assets keyed by the enumeration `K`, or by text.
template <class K>
struct PrefabsStorage : LinkStorage {
    PrefabsStorage() : LinkStorage(typeid(K)) {}
};

} // namespace game::shell
