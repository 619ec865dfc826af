#include "game/shell/catalogue/PrefabsStorage.h"

namespace game::shell {

AssetLinkWrapper* LinkStorage::TryGetPrefab(std::string_view keyName)
{
    return prefabs_.TryGetValue(std::string(keyName));
}

void LinkStorage::Link(const std::string& keyName, const std::string& assetGuid)
{
    prefabs_.AddStoredEntry(keyName, AssetLinkWrapper{AssetLink::FromGuid(assetGuid)});
}

} // namespace game::shell
