/*
 * Derives GUIDs from resource paths and builds the table that leads back from GUID to path,
 * refusing clashes and dangling links.
 */
#include "content/catalogue/GuidMap.h"

#include "framework/core/Errors.h"
#include "framework/core/assets/AssetLink.h"
#include "framework/core/identity/HashUtilities.h"

namespace content {

std::string ResourceGuid(std::string_view resourcePath)
{
    return HashUtilities::Md5Hash(AssetLink::ToResource(resourcePath).FullPath());
}

OrderedMap<std::string, std::string> MakeGuidMap(const std::vector<std::string>& resources,
                                                 const std::vector<std::pair<std::string, std::string>>& links)
{
    OrderedMap<std::string, std::string> guids;
    for (const std::string& resource : resources) {
        const std::string path = AssetLink::ToResource(resource).FullPath();
        // `emplace` keeps the earlier entry, so the message can name both paths. A resource listed
        // twice clashes with itself and throws too.
        if (const auto [entry, isNew] = guids.emplace(ResourceGuid(resource), path); !isNew)
            throw ArgumentError(fmt::format("{} and {} have the same GUID {}.", entry->second, path, entry->first));
    }
    // Checked once the table is complete, so the order of the resources doesn't matter.
    for (const auto& [asset, guid] : links)
        if (!guids.contains(guid))
            throw ArgumentError(
                fmt::format("The catalogue links {} by the GUID {}, which no resource has.", asset, guid));
    return guids;
}

} // namespace content
