#pragma once

#include "platform/core/Object.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A resource that is just text.
struct TextAsset : Asset {
    explicit TextAsset(std::string text) : text(std::move(text)) {}
    std::string text;
};

/// Assets by path ("GameConfig", "Screens/Start"). The content registers how each is made; it is made on first use
/// and then kept. Main thread only.
class Resources {
public:
    using Loader = std::function<std::shared_ptr<Asset>()>;

    /// Replaces an earlier entry. An asset without a name is named after the last segment of its path.
    static void Register(std::string path, Loader loader);
    static bool Contains(std::string_view path);
    /// In order of registration.
    static std::vector<std::string> Paths();

    /// Null for an unknown path or an asset of another type. A loader that throws is logged and gives null; it is
    /// tried again next time.
    template <class T = Asset>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }
    /// The same on a later frame.
    static Task<std::shared_ptr<Asset>> LoadAsync(std::string path);

private:
    friend class Engine;
    static std::shared_ptr<Asset> LoadAsset(std::string_view path);
    static void Clear();
};

} // namespace platform
