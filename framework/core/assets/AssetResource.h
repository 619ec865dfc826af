#pragma once

#include "framework/core/assets/LoadableAsset.h"

namespace platform {
class SceneObject;
}

namespace framework::core {

/// A reference to one of the engine's resources, by its project path or its resource path.
class AssetResource final : public LoadableAsset {
public:
    static constexpr std::string_view RESOURCE_FOLDER = "Resources/";

    explicit AssetResource(std::string path = {});

    const std::string& Name() const { return name_; }
    const std::string& FullPath() const { return fullPath_; }
    /// What follows "Resources/", without its extension; the full path when there is no such folder in it.
    const std::string& ResourcePath() const { return resourcePath_; }

    bool IsLoaded() const override { return loadedAsset_ != nullptr; }
    void Load() override;
    void LoadAsync(Callback<> callback) override;
    bool Unload() override;

    /// Null when there is no such resource.
    std::shared_ptr<Asset> GetAsset();
    /// A new copy of the template; null for any other asset.
    SceneObject* GetInstance();
    /// These call back once: at once when the asset is loaded, else when it is, or with null.
    void GetAssetAsync(Callback<std::shared_ptr<Asset>> callback);
    void GetInstanceAsync(Callback<SceneObject*> callback);

private:
    std::string name_;
    std::string fullPath_;
    std::string resourcePath_;
    std::shared_ptr<Asset> loadedAsset_;
};

} // namespace framework::core
