#pragma once

#include "framework/core/assets/AssetResource.h"
#include "framework/core/assets/AssetStreaming.h"

#include <optional>
#include <typeindex>

namespace framework::core {

/// A stored reference to an asset, by GUID or by project path. A path under "Resources/" loads as an engine resource,
/// one under "StreamingAssets/" as a raw file, and any other not at all.
class AssetLink final : public LoadableAsset {
public:
    static constexpr std::string_view RESOURCE_FOLDER = AssetResource::RESOURCE_FOLDER;
    static constexpr std::string_view STREAMING_ASSETS_FOLDER = AssetStreaming::STREAMING_ASSETS_FOLDER;

    AssetLink() = default;
    /// From a project path such as "Assets/Resources/Ui/Icon.png"; the GUID map is never asked.
    explicit AssetLink(std::string path) : fullPath_(std::move(path)) {}
    /// Stays empty: see `SetAsset`.
    explicit AssetLink(const Asset* asset) { SetAsset(asset); }

    static AssetLink FromGuid(std::string guid);
    /// A link to what is registered with `Resources` under that path.
    static AssetLink ToResource(std::string_view resourcePath);

    /// Only an editor knows an asset's GUID; in the running game this does nothing.
    void SetAsset(const Asset* /*asset*/) {}

    const std::string& AssetGUID() const { return assetGUID_; }
    const std::string& FullPath() const;
    bool IsAssetExists() const { return !FullPath().empty(); }
    std::string Name() const;
    const std::string& ResourcePath() const { return Resolved().resource.ResourcePath(); }
    const std::string& StreamingAssetPath() const { return Resolved().stream.StreamingAssetPath(); }
    bool IsResource() const { return !ResourcePath().empty(); }
    bool IsStreamingAsset() const { return !StreamingAssetPath().empty(); }

    bool IsLoaded() const override { return targets_ && Target().IsLoaded(); }
    void Load() override { Target().Load(); }
    void LoadAsync(Callback<> callback) override { Target().LoadAsync(std::move(callback)); }
    /// A template is forgotten but not released, which gives false.
    bool Unload() override;

    /// These load on first use, and give null when the link is not of their kind or cannot be loaded.
    std::shared_ptr<Asset> GetAsset();
    SceneObject* GetInstance();
    FileRequestPtr GetWWW();

    template <class T>
    std::shared_ptr<T> GetAsset()
    {
        return std::dynamic_pointer_cast<T>(GetAsset());
    }

    /// These call back exactly once, with the same.
    void GetAssetAsync(Callback<std::shared_ptr<Asset>> callback);
    void GetInstanceAsync(Callback<SceneObject*> callback);
    void GetWWWAsync(Callback<FileRequestPtr> callback);

private:
    struct Targets {
        AssetResource resource;
        AssetStreaming stream;
    };

    Targets& Resolved() const;
    LoadableAsset& Target() const;

    std::string assetGUID_;
    mutable std::optional<std::string> fullPath_;
    mutable std::optional<Targets> targets_;
};

/// Tells a settings editor which kind of asset a link may name.
struct ResourceLinkAttribute {
    std::type_index resourceType = typeid(Asset);
};

} // namespace framework::core
