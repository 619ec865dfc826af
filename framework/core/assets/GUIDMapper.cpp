/*
 * Looks up asset paths by GUID in a JSON map that is read from the "guids" file on first use and
 * kept for the rest of the run. `RuntimeInitialize` just forces that read early, so that the first
 * lookup does not pay for it.
 */
#include "framework/core/assets/GUIDMapper.h"

#include "framework/core/assets/PathUtils.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/json/Json.h"
#include "platform/core/Time.h"
#include "platform/storage/Files.h"

namespace framework::core {
namespace {

using GuidMap = std::unordered_map<std::string, std::string>;

GuidMap ReadGuidMap()
{
    const double start = Time::RealTimeSinceStartup();
    const std::string path = PathUtils::GetStreamingAssetsFile("guids");
    const std::optional<std::string> text = Files::Read(path);
    if (!text) {
        CustomDebug::LogError("GUIDMapper.Error can't find file : " + path);
        return {};
    }

    GuidMap guidMap;
    try {
        // Text that gives no map, or throws while being parsed, leaves the map empty; lookups then
        // log and return the empty text.
        guidMap = Json::Deserialize<GuidMap>(*text).value_or(GuidMap());
    } catch (const std::exception& error) {
        CustomDebug::LogError(path + ": " + error.what());
    }
    const double milliseconds = (Time::RealTimeSinceStartup() - start) * 1000;
    CustomDebug::LogFormat("GUIDMapper.Parse by : {:.10f} milliseconds for {}", milliseconds, guidMap.size());
    return guidMap;
}

const GuidMap& Map()
{
    // Initialised once, even when threads race here, so a failed read is not retried.
    static const GuidMap guidMap = ReadGuidMap();
    return guidMap;
}

} // namespace

void GUIDMapper::RuntimeInitialize()
{
    Map();
}

std::string GUIDMapper::GUIDToAssetPath(const std::string& guid)
{
    if (const auto found = Map().find(guid); found != Map().end())
        return found->second;
    CustomDebug::Log("GUIDMapper.Log can't find path for Guid : " + guid);
    return {};
}

} // namespace framework::core
