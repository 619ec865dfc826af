/*
 * Loads one engine resource by its path, holds it until `Unload`, and can create scene instances
 * from it. The synchronous and asynchronous getters share `loadedAsset_`, so an asset loaded by
 * one is reused by the other.
 */
#include "framework/core/assets/AssetResource.h"

#include "framework/core/assets/PathUtils.h"
#include "framework/core/scene/AsyncOperationExtension.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/storage/Resources.h"

namespace framework::core {
namespace {

SceneObject* Instantiate(const std::shared_ptr<Asset>& asset)
{
    // The cast gives null for a missing asset as well as for one that is not a template.
    auto* source = dynamic_cast<ObjectTemplate*>(asset.get());
    return source ? &source->Instantiate() : nullptr;
}

} // namespace

AssetResource::AssetResource(std::string path)
    : name_(std::filesystem::path(path).stem().string()), fullPath_(path), resourcePath_(path)
{
    // "Assets/Resources/Ui/Icon.png" gives "Ui/Icon"; a path without the folder is kept whole,
    // extension included.
    if (const std::size_t folder = path.find(RESOURCE_FOLDER); folder != std::string::npos)
        resourcePath_ = PathUtils::RemovePathExtension(path.substr(folder + RESOURCE_FOLDER.size()));
}

void AssetResource::Load()
{
    // A load that yields null leaves nothing held, so the next call tries again.
    if (!IsLoaded() && !resourcePath_.empty())
        loadedAsset_ = Resources::Load(resourcePath_);
}

void AssetResource::LoadAsync(Callback<> callback)
{
    if (IsLoaded() || resourcePath_.empty())
        return;
    const Task<std::shared_ptr<Asset>> request = Resources::LoadAsync(resourcePath_);
    const auto finish = [this, request, callback] {
        // Stored before the callback runs, because `GetAssetAsync` reads the member from there.
        loadedAsset_ = request.Result();
        callback();
    };
    AsyncOperationExtension::StartRoutine(request, {this, finish});
}

bool AssetResource::Unload()
{
    return std::exchange(loadedAsset_, nullptr) != nullptr;
}

std::shared_ptr<Asset> AssetResource::GetAsset()
{
    Load();
    return loadedAsset_;
}

SceneObject* AssetResource::GetInstance()
{
    return Instantiate(GetAsset());
}

void AssetResource::GetAssetAsync(Callback<std::shared_ptr<Asset>> callback)
{
    // `LoadAsync` returns without calling back in these same cases, so the answer is given here.
    if (IsLoaded() || resourcePath_.empty())
        callback(loadedAsset_);
    else
        LoadAsync({this, [this, callback] { callback(loadedAsset_); }});
}

void AssetResource::GetInstanceAsync(Callback<SceneObject*> callback)
{
    GetAssetAsync(Unowned([callback](const std::shared_ptr<Asset>& asset) {
        // Without a receiver no instance is created, as nobody would get hold of it.
        if (callback)
            callback(Instantiate(asset));
    }));
}

} // namespace framework::core
