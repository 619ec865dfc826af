#pragma once

#include "framework/core/images/ITextureLoader.h"
#include "platform/render/Texture.h"

namespace framework::core {

/// Loads image files into textures, through a registered loader or else by reading and decoding them itself.
/// A load always gives a texture: a black placeholder when the image cannot be had. Main thread only.
class TextureManager {
public:
    /// Takes the place of an earlier loader. Null is ignored.
    static void RegisterLoader(std::shared_ptr<ITextureLoader> newLoader);

    static TexturePtr LoadTexture(const std::string& imagePath, bool doMipMaps);
    /// Gives the texture at once and fills it later. The preload size is that of the built-in placeholder.
    static TexturePtr LoadTextureAsync(const std::string& imagePath, bool doMipMaps, int preloadWidth = 4,
                                       int preloadHeight = 4);
    /// Drops a pending load, and lets the loader release its pixels.
    static void UnloadTexture(const TexturePtr& texture);

    /// Reads any file directly, for tools, and says in the debug log why it could not.
    static TexturePtr LoadTextureEditor(const std::string& imagePath, bool doMipMaps);
};

} // namespace framework::core
