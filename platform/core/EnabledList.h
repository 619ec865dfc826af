#pragma once

#include "platform/core/Log.h"
#include "platform/core/Ref.h"

#include <vector>

namespace platform {

/// The enabled components of one class, in the order they were enabled, for the service that runs them.
template <class T>
class EnabledList {
public:
    static void Add(T& component) { items_.emplace_back(&component); }
    static void Remove(const T& component)
    {
        std::erase_if(items_, [&](const Ref<T>& item) { return !item || item == &component; });
    }
    static const std::vector<Ref<T>>& Items() { return items_; }

    /// `visit` may enable, disable and destroy: it is called for those enabled both now and when their turn comes.
    template <class F>
    static void ForEach(F visit)
    {
        const std::vector<Ref<T>> snapshot = items_;
        for (T* item : snapshot)
            if (item && item->IsActiveAndEnabled())
                Guarded([&] { visit(*item); });
    }

private:
    static inline std::vector<Ref<T>> items_;
};

} // namespace platform
