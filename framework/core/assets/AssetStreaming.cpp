/*
 * Resolves a path to a streaming file at construction and then keeps at most one request for it in
 * `loadedWWW_`. The direct and the callback getters both pass through `EnsureRequest`, which
 * starts or reuses that request, and `DropIfFailed`, which logs an error and releases it so that
 * the next call starts afresh.
 */
#include "framework/core/assets/AssetStreaming.h"

#include "framework/core/assets/PathUtils.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/scene/AsyncOperationExtension.h"
#include "platform/net/FileRequest.h"

namespace framework::core {

AssetStreaming::AssetStreaming(std::string path)
    : name_(std::filesystem::path(path).stem().string()), fullPath_(path), streamingAssetPath_(path)
{
    // Only what follows the first "StreamingAssets/" is re-rooted:
    // "Assets/StreamingAssets/a/b.json" becomes "a/b.json" under the data root.
    if (const std::size_t folder = path.find(STREAMING_ASSETS_FOLDER); folder != std::string::npos)
        streamingAssetPath_ = PathUtils::GetStreamingAssetsFile(path.substr(folder + STREAMING_ASSETS_FOLDER.size()));
}

void AssetStreaming::Load()
{
    if (EnsureRequest())
        DropIfFailed(loadedWWW_);
}

void AssetStreaming::LoadAsync(Callback<> callback)
{
    if (!IsLoaded() && EnsureRequest())
        GetWWWAsync(Unowned([callback](const FileRequestPtr&) { callback(); }));
}

bool AssetStreaming::Unload()
{
    return std::exchange(loadedWWW_, nullptr) != nullptr;
}

FileRequestPtr AssetStreaming::GetWWW()
{
    Load();
    return loadedWWW_;
}

void AssetStreaming::GetWWWAsync(Callback<FileRequestPtr> callback)
{
    if (!EnsureRequest()) {
        callback(nullptr);
        return;
    }
    // The closure holds its own request: if that one failed, or was unloaded or replaced
    // meanwhile, it no longer equals `loadedWWW_` and the callback gets null.
    const auto finish = [this, request = loadedWWW_, callback] {
        DropIfFailed(request);
        callback(request == loadedWWW_ ? request : nullptr);
    };
    AsyncOperationExtension::StartRoutine(loadedWWW_, {this, finish});
}

bool AssetStreaming::EnsureRequest()
{
    if (!IsLoaded() && !streamingAssetPath_.empty()) {
        const std::string url = PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix(streamingAssetPath_));
        loadedWWW_ = std::make_shared<FileRequest>(url);
    }
    return IsLoaded();
}

void AssetStreaming::DropIfFailed(const FileRequestPtr& request)
{
    if (request != loadedWWW_ || request->Error().empty())
        return;
    CustomDebug::Log("AssetLink Error WWW :: " + request->Error());
    Unload();
}

} // namespace framework::core
