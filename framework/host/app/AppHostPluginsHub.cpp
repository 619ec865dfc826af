/*
 * Stores plugins grouped by layer, in a map sorted from the highest layer number down, and finds
 * them by their concrete type. Adding, looking up and removing all search across the layers, so a
 * type is unique in the whole hub and not just in its own layer. A chunk is made with its first
 * plugin and dropped with its last.
 */
#include "framework/host/app/AppHostPluginsHub.h"

#include "framework/core/Errors.h"
#include "platform/core/TypeName.h"

namespace framework::host {

class AppHostPluginsHub::Chunk final : public IAppHostPluginsHubChunk {
public:
    explicit Chunk(AppHostLayer layer) : layer_(layer) {}

    AppHostLayer Layer() const override { return layer_; }
    const PluginList& Plugins() const override { return plugins_; }

    void Add(std::shared_ptr<IAppHostPlugin> plugin) { plugins_.push_back(std::move(plugin)); }
    bool Remove(std::type_index type)
    {
        // `typeid` on the dereferenced pointer gives the dynamic type, so asking for a base class
        // does not match a plugin derived from it.
        return std::erase_if(plugins_, [type](const auto& plugin) { return type == typeid(*plugin); }) > 0;
    }

private:
    AppHostLayer layer_;
    PluginList plugins_;
};

IAppHostPlugin* IAppHostPluginsHubChunk::Get(std::type_index type) const
{
    for (const auto& plugin : Plugins()) {
        if (type == typeid(*plugin))
            return plugin.get();
    }
    return nullptr;
}

void AppHostPluginsHub::AddPlugin(std::shared_ptr<IAppHostPlugin> plugin)
{
    if (!plugin)
        return;
    const std::type_index type = typeid(*plugin);
    if (ContainsPlugin(type))
        throw InvalidOperationError(
            fmt::format("Failed to add plugin of type '{0}' because it already exists.", FullTypeName(type)));

    // Read before the pointer is moved into the chunk below.
    const AppHostLayer layer = plugin->Layer();
    // For a new layer this inserts a null entry, which must be filled at once because the lookups
    // dereference every chunk.
    std::shared_ptr<Chunk>& chunk = chunks_[layer];
    if (!chunk)
        chunk = std::make_shared<Chunk>(layer);
    chunk->Add(std::move(plugin));
}

IAppHostPlugin& AppHostPluginsHub::GetPlugin(std::type_index type) const
{
    IAppHostPlugin* plugin = Find(type);
    if (!plugin)
        throw KeyNotFoundError(fmt::format("There is no plugin of type '{}'.", FullTypeName(type)));
    return *plugin;
}

bool AppHostPluginsHub::RemovePlugin(std::type_index type)
{
    for (auto entry = chunks_.begin(); entry != chunks_.end(); ++entry) {
        if (!entry->second->Remove(type))
            continue;
        // An empty chunk must go, or `GetChunk` would no longer give null for a layer without
        // plugins. Erasing invalidates `entry`, so the loop has to end here.
        if (entry->second->Count() == 0)
            chunks_.erase(entry);
        return true;
    }
    return false;
}

AppHostPluginsHub::ChunkPtr AppHostPluginsHub::GetChunk(AppHostLayer layer) const
{
    return ContainsChunk(layer) ? chunks_.at(layer) : nullptr;
}

std::vector<AppHostPluginsHub::ChunkPtr> AppHostPluginsHub::Chunks() const
{
    std::vector<ChunkPtr> chunks;
    // Copies the pointers, not the chunks: the caller can walk the result while layers come and
    // go, but a layer added later is missing from it. Layers 0, 100 and 10 come out as 100, 10, 0.
    for (const auto& [layer, chunk] : chunks_)
        chunks.push_back(chunk);
    return chunks;
}

IAppHostPlugin* AppHostPluginsHub::Find(std::type_index type) const
{
    for (const auto& [layer, chunk] : chunks_) {
        if (IAppHostPlugin* plugin = chunk->Get(type))
            return plugin;
    }
    return nullptr;
}

} // namespace framework::host
