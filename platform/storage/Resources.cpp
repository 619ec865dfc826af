/*
 * Maps each path to its loader and the asset made from it, with a second list for the order of
 * registration. Loading goes through LoadAsset, which runs the loader until it yields an asset and
 * then hands out the kept one.
 */
#include "platform/storage/Resources.h"

#include "platform/core/Log.h"

#include <map>

namespace platform {
namespace {

struct Entry {
    Resources::Loader loader;
    std::shared_ptr<Asset> asset;
};

std::map<std::string, Entry, std::less<>> entries;
std::vector<std::string> paths;

} // namespace

void Resources::Register(std::string path, Loader loader)
{
    // Replacing an entry also drops its made asset, so the next load runs the new loader.
    if (entries.insert_or_assign(path, Entry{std::move(loader)}).second)
        paths.push_back(std::move(path));
}

bool Resources::Contains(std::string_view path)
{
    return entries.contains(path);
}

std::vector<std::string> Resources::Paths()
{
    return paths;
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path)
{
    const auto found = entries.find(path);
    if (found == entries.end())
        return nullptr;
    Entry& entry = found->second;
    if (entry.asset)
        return entry.asset;
    try {
        entry.asset = entry.loader();
    } catch (const std::exception& error) {
        Log::Error("Could not load '{}': {}", path, error.what());
    }
    // "Screens/Start" becomes "Start"; without a slash, npos + 1 wraps to 0 and the whole path is
    // the name.
    if (entry.asset && entry.asset->Name().empty())
        entry.asset->SetName(std::string(path.substr(path.rfind('/') + 1)));
    return entry.asset;
}

Task<std::shared_ptr<Asset>> Resources::LoadAsync(std::string path)
{
    co_await Tasks::Delay(0);
    co_return LoadAsset(path);
}

void Resources::Clear()
{
    std::exchange(entries, {}).clear();
    paths.clear();
}

} // namespace platform
