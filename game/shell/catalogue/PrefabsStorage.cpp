#include "game/shell/catalogue/PrefabsStorage.h"

namespace game::shell {

AssetLinkWrapper* LinkStorage::TryGetPrefab(std::string_view keyName)
{
    const auto entry = prefabs_.find(keyName);
    return entry == prefabs_.end() ? nullptr : &entry->second;
}

void LinkStorage::Link(const std::string& keyName, const std::string& resourcePath)
{
    prefabs_.erase(keyName);
    prefabs_.emplace(keyName, AssetLinkWrapper{AssetLink::ToResource(resourcePath)});
}

} // namespace game::shell
