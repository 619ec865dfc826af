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

/// What the catalogue sees of any storage, whatever its key type.
class LinkStorage {
public:
    virtual ~LinkStorage() = default;

    std::type_index KeyType() const { return keyType_; }

    /// Counts entries whose asset would not load too.
    virtual int Count() const = 0;

    /// Every entry after the name of its key, in alphabetical order.
    virtual std::vector<std::pair<std::string, AssetLinkWrapper*>> NamedEntries() = 0;
    std::vector<std::string> KeyNames();

    /// Null for an unknown key, and for a key of another type.
    virtual AssetLinkWrapper* TryGetPrefab(const CatalogueKey& key) = 0;

    /// Links a key of this storage's type to the asset with that GUID, replacing an earlier link.
    virtual void Link(const CatalogueKey& key, const std::string& assetGuid) = 0;

protected:
    explicit LinkStorage(std::type_index keyType) : keyType_(keyType) {}

private:
    std::type_index keyType_;
};

/// The links to assets by the enumeration `K`, or by text.
template <class K>
using AssetLinkDictionary = SerializableDictionary<K, AssetLinkWrapper>;

/// The assets keyed by the enumeration `K`, or by text.
template <class K>
class PrefabsStorage final : public LinkStorage {
public:
    PrefabsStorage() : LinkStorage(typeid(K)) {}

    int Count() const override { return prefabs_.Count(); }

    /// Null for an unknown key.
    AssetLinkWrapper* TryGetPrefab(const K& type) { return prefabs_.TryGetValue(type); }

    void Link(const K& type, const std::string& assetGuid)
    {
        prefabs_.AddStoredEntry(type, AssetLinkWrapper{AssetLink::FromGuid(assetGuid)});
    }

    std::vector<std::pair<std::string, AssetLinkWrapper*>> NamedEntries() override
    {
        std::vector<std::pair<std::string, AssetLinkWrapper*>> entries;
        for (const K& key : prefabs_.Keys())
            entries.emplace_back(NameOf(key), prefabs_.TryGetValue(key));
        std::ranges::sort(entries, {}, &std::pair<std::string, AssetLinkWrapper*>::first);
        return entries;
    }

    AssetLinkWrapper* TryGetPrefab(const CatalogueKey& key) override
    {
        if constexpr (std::is_enum_v<K>)
            return key.type == KeyType() ? TryGetPrefab(static_cast<K>(key.value)) : nullptr;
        return nullptr;
    }

    void Link(const CatalogueKey& key, const std::string& assetGuid) override
    {
        if constexpr (std::is_enum_v<K>)
            if (key.type == KeyType())
                return Link(static_cast<K>(key.value), assetGuid);
        throw std::invalid_argument(fmt::format("{} is no key of this storage.", key.name));
    }

private:
    static std::string NameOf(const K& key)
    {
        if constexpr (std::is_enum_v<K>)
            return EnumName(key);
        else
            return key;
    }

    AssetLinkDictionary<K> prefabs_;
};

} // namespace game::shell
