/*
 * Works out what a link points to and passes the loading on to one of two targets, a resource or a
 * raw file. The path is looked up on first need and the targets are built from it once; both are
 * then kept. Getters of the wrong kind still load the link but give null.
 */
#include "framework/core/assets/AssetLink.h"

#include "framework/core/assets/GUIDMapper.h"
#include "framework/core/assets/PathUtils.h"
#include "platform/scene/ObjectTemplate.h"

namespace framework::core {

AssetLink AssetLink::FromGuid(std::string guid)
{
    AssetLink link;
    link.assetGUID_ = std::move(guid);
    return link;
}

AssetLink AssetLink::ToResource(std::string_view resourcePath)
{
    // "Ui/Icon" becomes "Assets/Resources/Ui/Icon.asset".
    return AssetLink(fmt::format("Assets/{}{}.asset", RESOURCE_FOLDER, resourcePath));
}

const std::string& AssetLink::FullPath() const
{
    // A link made from a path already has this value, so only GUID links reach the mapper, and
    // only once.
    if (!fullPath_)
        fullPath_ = GUIDMapper::GUIDToAssetPath(assetGUID_);
    return *fullPath_;
}

std::string AssetLink::Name() const
{
    const std::string path = PathUtils::RemovePathExtension(FullPath());
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole text is kept.
    return path.substr(path.rfind('/') + 1);
}

bool AssetLink::Unload()
{
    if (!IsLoaded())
        return false;
    // Has to be asked before unloading, as `GetAsset` would afterwards load the asset again.
    const bool isTemplate = IsResource() && GetAsset<ObjectTemplate>();
    return Target().Unload() && !isTemplate;
}

std::shared_ptr<Asset> AssetLink::GetAsset()
{
    if (IsResource())
        return Resolved().resource.GetAsset();
    Load();
    return nullptr;
}

SceneObject* AssetLink::GetInstance()
{
    return Resolved().resource.GetInstance();
}

FileRequestPtr AssetLink::GetWWW()
{
    if (!IsResource())
        return Resolved().stream.GetWWW();
    Load();
    return nullptr;
}

void AssetLink::GetAssetAsync(Callback<std::shared_ptr<Asset>> callback)
{
    if (IsResource())
        Resolved().resource.GetAssetAsync(std::move(callback));
    else
        GetWWWAsync(Unowned([callback](const FileRequestPtr&) { callback(nullptr); }));
}

void AssetLink::GetInstanceAsync(Callback<SceneObject*> callback)
{
    Resolved().resource.GetInstanceAsync(std::move(callback));
}

void AssetLink::GetWWWAsync(Callback<FileRequestPtr> callback)
{
    // The two methods hand over to each other only for the opposite kind, so the call cannot go
    // round in circles.
    if (IsResource())
        GetAssetAsync(Unowned([callback](const std::shared_ptr<Asset>&) { callback(nullptr); }));
    else
        Resolved().stream.GetWWWAsync(std::move(callback));
}

AssetLink::Targets& AssetLink::Resolved() const
{
    if (!targets_) {
        const std::string& path = FullPath();
        const auto pathIfUnder = [&path](std::string_view folder) {
            // An empty path marks the target as not applicable, which is what `IsResource` and
            // `IsStreamingAsset` test.
            return path.find(folder) != std::string::npos ? path : std::string();
        };
        targets_ = {AssetResource(pathIfUnder(RESOURCE_FOLDER)), AssetStreaming(pathIfUnder(STREAMING_ASSETS_FOLDER))};
    }
    return *targets_;
}

LoadableAsset& AssetLink::Target() const
{
    if (IsResource())
        return Resolved().resource;
    return Resolved().stream;
}

} // namespace framework::core
