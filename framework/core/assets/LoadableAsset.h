#pragma once

#include "framework/Vocabulary.h"
#include "framework/core/IDisposable.h"
#include "platform/core/Object.h"

#include <deque>

namespace framework::core {

/// A reference to an asset that is loaded only when asked for. Main thread only.
class LoadableAsset : public Trackable, public IDisposable {
public:
    void Dispose() override { Unload(); }

    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    /// Calls back only when this call started a load.
    virtual void LoadAsync(Callback<> callback) = 0;
    /// True when something was released.
    virtual bool Unload() = 0;
    virtual LoadableAsset& Copy() { return *this; }
};

/// Assets in the order they were asked for. The first one leaves the queue only once it is loaded.
class AssetQueue {
public:
    int Count() const { return static_cast<int>(queue_.size()); }
    bool IsEmpty() const { return queue_.empty(); }
    bool IsReady() const { return !IsEmpty() && queue_.front()->IsLoaded(); }

    void Clear() { queue_.clear(); }
    void Enqueue(std::shared_ptr<LoadableAsset> asset) { queue_.push_back(std::move(asset)); }

    /// Null unless the queue is ready.
    std::shared_ptr<LoadableAsset> Dequeue()
    {
        if (!IsReady())
            return nullptr;
        std::shared_ptr<LoadableAsset> first = std::move(queue_.front());
        queue_.pop_front();
        return first;
    }

private:
    std::deque<std::shared_ptr<LoadableAsset>> queue_;
};

} // namespace framework::core
