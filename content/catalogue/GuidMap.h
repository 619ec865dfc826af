#pragma once

#include "content/Vocabulary.h"
#include "platform/core/OrderedMap.h"

#include <string>
#include <vector>

namespace content {

/// The GUID of a resource: the MD5 of its project path, "Assets/Resources/<path>.asset".
std::string ResourceGuid(std::string_view resourcePath);

/// What the streaming asset "guids" holds: the project path of every resource under its GUID. Two resources with one
/// GUID, or a link whose GUID no resource has, is an `ArgumentError` that names the asset.
/// `links` pairs each asset's name with the GUID that the catalogue links it by.
OrderedMap<std::string, std::string> MakeGuidMap(const std::vector<std::string>& resources,
                                                 const std::vector<std::pair<std::string, std::string>>& links);

} // namespace content
