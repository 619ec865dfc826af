#pragma once

#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <unordered_map>

namespace platform::gl {

/// The device's copy of every texture that has been drawn and still lives.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    ~TextureCache();

    /// Brings the copy up to date. A texture that paints itself may draw a picture of its own in here.
    void Upload(Texture& texture, bool isPattern);
    void Bind(const Texture& texture) const;
    void DropDead();

private:
    struct Copy {
        GLuint name = 0;
        int width = 0;
        int height = 0;
        bool hasMipmaps = false;
        Lifetime source;
    };

    std::unordered_map<int, Copy> copies_;
};

} // namespace platform::gl
