/*
 * Reports the platform's debug flag, and looks up build facts in a JSON text resource of string
 * pairs that is parsed on the first key lookup.
 */
#include "framework/core/build/BuildInfo.h"

#include "framework/core/json/StandardJson.h"
#include "platform/device/Application.h"
#include "platform/storage/Resources.h"

#include <map>

namespace framework::core {
namespace {

using Description = std::map<std::string, std::string>;

Description LoadDescription()
{
    const auto resource = Resources::Load<TextAsset>(BuildInfo::BuildInfoFileResourcePath);
    return resource ? StandardJson::Deserialize<Description>(resource->text).value_or(Description()) : Description();
}

} // namespace

bool BuildInfo::IsDebugBuild()
{
    return Application::IsDebugBuild();
}

std::string BuildInfo::GetInfoByKey(const std::string& key)
{
    // If loading throws, the static stays uninitialised and the next call tries again; after a
    // success the map is kept.
    static const Description buildInfoDictionary = LoadDescription();
    const auto found = buildInfoDictionary.find(key);
    return found == buildInfoDictionary.end() ? std::string() : found->second;
}

} // namespace framework::core
