#pragma once

#include "framework/host/app/IAppHost.h"

#include <map>

namespace framework::host {

using PluginList = std::vector<std::shared_ptr<IAppHostPlugin>>;

/// The plugins of one layer, in the order of addition.
class IAppHostPluginsHubChunk {
public:
    virtual ~IAppHostPluginsHubChunk() = default;

    virtual AppHostLayer Layer() const = 0;
    virtual const PluginList& Plugins() const = 0;

    int Count() const { return static_cast<int>(Plugins().size()); }
    /// The plugin of exactly that type, or null.
    IAppHostPlugin* Get(std::type_index type) const;
    template <class T>
    T* Get() const
    {
        return dynamic_cast<T*>(Get(typeid(T)));
    }
};

/// At most one plugin of each concrete type, in one chunk a layer.
class AppHostPluginsHub {
public:
    using ChunkPtr = std::shared_ptr<const IAppHostPluginsHubChunk>;

    /// Null is ignored; a second plugin of a type is an `InvalidOperationError`.
    void AddPlugin(std::shared_ptr<IAppHostPlugin> plugin);

    /// An unknown type is a `KeyNotFoundError`.
    IAppHostPlugin& GetPlugin(std::type_index type) const;
    template <class T>
    T& GetPlugin() const
    {
        return dynamic_cast<T&>(GetPlugin(typeid(T)));
    }

    bool ContainsPlugin(std::type_index type) const { return Find(type) != nullptr; }
    /// Whether this very object is registered.
    bool ContainsPlugin(const IAppHostPlugin* plugin) const { return plugin && Find(typeid(*plugin)) == plugin; }
    template <class T>
    bool ContainsPlugin() const
    {
        return ContainsPlugin(typeid(T));
    }

    bool RemovePlugin(std::type_index type);
    bool RemovePlugin(const IAppHostPlugin* plugin) { return ContainsPlugin(plugin) && RemovePlugin(typeid(*plugin)); }
    template <class T>
    bool RemovePlugin()
    {
        return RemovePlugin(typeid(T));
    }

    /// Null for a layer without plugins.
    ChunkPtr GetChunk(AppHostLayer layer) const;
    bool ContainsChunk(AppHostLayer layer) const { return chunks_.contains(layer); }
    /// The highest layer first.
    std::vector<ChunkPtr> Chunks() const;
    void Clear() { chunks_.clear(); }

private:
    class Chunk;

    IAppHostPlugin* Find(std::type_index type) const;

    std::map<AppHostLayer, std::shared_ptr<Chunk>, std::greater<>> chunks_;
};

} // namespace framework::host
