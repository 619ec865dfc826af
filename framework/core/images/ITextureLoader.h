#pragma once

#include "framework/Vocabulary.h"

namespace platform {
struct Image;
}

namespace framework::core {

/// Pixels that a loader owns. The pointer is also the id by which the loader and the manager speak of them.
using NativeTexture = std::shared_ptr<const Image>;

struct TextureInfo {
    bool exist = false;
    int width = 0;
    int height = 0;
};

/// A platform's own image decoder, which may work on threads of its own.
class ITextureLoader {
public:
    /// Gets the placeholder that `LoadTextureAsync` gave, and the finished pixels. Any thread.
    using Report = Callback<const NativeTexture&, const NativeTexture&>;

    virtual ~ITextureLoader() = default;

    virtual void Init(Report callbackLoad, Report callbackFail) = 0;
    virtual TextureInfo GetInfo(const std::string& imagePath) = 0;
    /// Null when it fails, as for `LoadTextureAsync`.
    virtual NativeTexture LoadTexture(const std::string& imagePath, bool doMipMaps) = 0;
    virtual NativeTexture LoadTextureAsync(const std::string& imagePath, bool doMipMaps) = 0;
    virtual void ReleaseTexture(const NativeTexture& texturePointer) = 0;
    virtual void Deinit() = 0;
};

} // namespace framework::core
