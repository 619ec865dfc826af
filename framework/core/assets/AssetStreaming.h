#pragma once

#include "framework/core/assets/LoadableAsset.h"

namespace platform {
class FileRequest;
}

namespace framework::core {

using FileRequestPtr = std::shared_ptr<const FileRequest>;

/// A reference to a file that is read raw: one under "StreamingAssets/", or any other by its path.
class AssetStreaming final : public LoadableAsset {
public:
    static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";

    explicit AssetStreaming(std::string path = {});

    const std::string& Name() const { return name_; }
    const std::string& FullPath() const { return fullPath_; }
    const std::string& StreamingAssetPath() const { return streamingAssetPath_; }

    /// True from the start of a request until it fails.
    bool IsLoaded() const override { return loadedWWW_ != nullptr; }
    void Load() override;
    void LoadAsync(Callback<> callback) override;
    bool Unload() override;

    /// The finished request; null when the file cannot be read.
    FileRequestPtr GetWWW();
    /// Calls back once with the same, when it is known.
    void GetWWWAsync(Callback<FileRequestPtr> callback);

private:
    /// False when there is no path to read.
    bool EnsureRequest();
    void DropIfFailed(const FileRequestPtr& request);

    std::string name_;
    std::string fullPath_;
    std::string streamingAssetPath_;
    FileRequestPtr loadedWWW_;
};

} // namespace framework::core
