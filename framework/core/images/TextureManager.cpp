/*
 * Hands out a texture for every load and keeps a list of those that may still need filling or
 * releasing. A load first initializes the registered loader if that is due, then goes through it,
 * or through AssetStreaming and Texture::Decode when none is registered. Asynchronous loads return
 * a placeholder that is later filled in place, so the pointer the caller holds goes on to show the
 * real image. The loader's callbacks post to the main thread, where the list is searched by native
 * texture; loads without a loader drop their own entry when the request ends.
 */
#include "framework/core/images/TextureManager.h"

#include "framework/core/assets/AssetStreaming.h"
#include "framework/core/debug/CustomDebug.h"
#include "platform/net/FileRequest.h"
#include "platform/storage/Files.h"
#include "platform/tasks/Task.h"

namespace framework::core {
namespace {

constexpr int kPlaceholderSize = 4;

/// A texture that the manager still has business with.
struct Entry {
    // Can become empty while the entry is still listed, so it is tested before use; Track sweeps
    // such entries out.
    Ref<Texture> texture;
    /// The external loader's pixels, if they are its.
    NativeTexture native;
    /// The file being read, if there is no external loader.
    std::shared_ptr<AssetStreaming> file;
    // Set for asynchronous loads until the first report on them. A synchronous external load is
    // listed just so that its pixels can be released.
    bool isLoading = false;
};

std::shared_ptr<ITextureLoader> externalLoader;
bool initialized = false;
/// Only the main thread touches it: a loader's reports are posted there.
std::vector<Entry> loadingTextures;

void Track(Entry entry)
{
    std::erase_if(loadingTextures, [](const Entry& other) { return !other.texture; });
    loadingTextures.push_back(std::move(entry));
}

void FinishExternalLoad(const NativeTexture& textureId, const NativeTexture& pixels)
{
    // Entries of loads without a loader hold a null native texture, which a null id would match,
    // so the id is tested before anything changes. The exchange lets the first report through and
    // turns away repeats. A failure arrives as null pixels: it ends the load and leaves the
    // placeholder in view.
    const auto entry = std::ranges::find(loadingTextures, textureId, &Entry::native);
    if (!textureId || entry == loadingTextures.end() || !std::exchange(entry->isLoading, false) || !pixels)
        return;
    // From here on UnloadTexture releases these pixels, not the id that LoadTextureAsync returned.
    entry->native = pixels;
    if (entry->texture)
        entry->texture->SetPixels(*pixels);
}

void OnTextureLoad(const NativeTexture& textureId, const NativeTexture& newTexturePointer)
{
    if (newTexturePointer)
        Tasks::PostToMainThread(Unowned([=] { FinishExternalLoad(textureId, newTexturePointer); }));
}

void OnTextureFail(const NativeTexture& textureId, const NativeTexture&)
{
    Tasks::PostToMainThread(Unowned([=] { FinishExternalLoad(textureId, nullptr); }));
}

void Initialize()
{
    // The flag is set even when there is no loader. RegisterLoader clears it, so a loader
    // registered later still gets its Init on the next load.
    if (!std::exchange(initialized, true) && externalLoader)
        externalLoader->Init(&OnTextureLoad, &OnTextureFail);
}

TexturePtr MakePlaceholder(int width = kPlaceholderSize, int height = kPlaceholderSize)
{
    return Texture::Make(Image(std::max(width, 1), std::max(height, 1), Color::Black()));
}

TexturePtr SetupTexture(TexturePtr texture, bool doMipMaps)
{
    if (!texture)
        texture = MakePlaceholder();
    texture->mipmaps = doMipMaps;
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

TexturePtr LoadExternal(const std::string& imagePath, bool doMipMaps, bool isAsync)
{
    const TextureInfo info = externalLoader->GetInfo(imagePath);
    if (!info.exist)
        return nullptr;
    const NativeTexture native = isAsync ? externalLoader->LoadTextureAsync(imagePath, doMipMaps)
                                         : externalLoader->LoadTexture(imagePath, doMipMaps);
    if (!native)
        return nullptr;

    const TexturePtr texture = isAsync ? MakePlaceholder(info.width, info.height) : Texture::Make(*native);
    // For an asynchronous load this native texture is the key by which FinishExternalLoad finds
    // the entry.
    Track({.texture = texture.get(), .native = native, .isLoading = isAsync});
    return texture;
}

TexturePtr LoadTextureInternal(const std::string& imagePath)
{
    const TexturePtr texture = MakePlaceholder();
    if (const FileRequestPtr request = AssetStreaming(imagePath).GetWWW())
        texture->Decode(request->Text());
    return texture;
}

TexturePtr LoadTextureAsyncInternal(const std::string& imagePath, int width, int height)
{
    const TexturePtr texture = MakePlaceholder(width, height);
    const auto file = std::make_shared<AssetStreaming>(imagePath);
    // Listed before the request starts, because fill removes the entry: a request that completed
    // at once would otherwise leave a stale one behind.
    Track({.texture = texture.get(), .file = file, .isLoading = true});

    // The entry owns the file, so unloading the texture drops this callback too.
    const auto fill = [target = texture.get()](const FileRequestPtr& request) {
        if (request)
            target->Decode(request->Text());
        std::erase_if(loadingTextures, [target](const Entry& entry) { return entry.texture == target; });
    };
    file->GetWWWAsync({texture.get(), fill});
    return texture;
}

} // namespace

void TextureManager::RegisterLoader(std::shared_ptr<ITextureLoader> newLoader)
{
    if (!newLoader)
        return;
    // Deinit is owed only after Init, which has run if the flag is set while a loader is
    // registered.
    if (externalLoader && initialized)
        externalLoader->Deinit();
    externalLoader = std::move(newLoader);
    initialized = false;
}

TexturePtr TextureManager::LoadTexture(const std::string& imagePath, bool doMipMaps)
{
    Initialize();
    return SetupTexture(externalLoader ? LoadExternal(imagePath, doMipMaps, false) : LoadTextureInternal(imagePath),
                        doMipMaps);
}

TexturePtr TextureManager::LoadTextureAsync(const std::string& imagePath, bool doMipMaps, int preloadWidth,
                                            int preloadHeight)
{
    Initialize();
    return SetupTexture(externalLoader ? LoadExternal(imagePath, doMipMaps, true)
                                       : LoadTextureAsyncInternal(imagePath, preloadWidth, preloadHeight),
                        doMipMaps);
}

void TextureManager::UnloadTexture(const TexturePtr& texture)
{
    const auto entry =
        std::ranges::find_if(loadingTextures, [&](const Entry& e) { return e.texture == texture.get(); });
    if (!texture || entry == loadingTextures.end())
        return;
    // Copied out because erasing destroys the entry. With the entry gone, a report still on its
    // way finds nothing to fill.
    const NativeTexture native = entry->native;
    loadingTextures.erase(entry);
    if (native && externalLoader)
        externalLoader->ReleaseTexture(native);
}

TexturePtr TextureManager::LoadTextureEditor(const std::string& imagePath, bool doMipMaps)
{
    // The file is decoded into the placeholder, so a missing or unreadable one still returns the
    // black 4 by 4 texture. It is not tracked, so UnloadTexture does nothing for it.
    const TexturePtr texture = SetupTexture(nullptr, doMipMaps);
    if (!std::filesystem::exists(imagePath))
        CustomDebug::LogError("File <" + imagePath + "> does not exist");
    else if (const std::optional<std::string> bytes = Files::Read(imagePath); !bytes)
        CustomDebug::LogError("Image bytes is null");
    else if (!texture->Decode(*bytes))
        CustomDebug::LogError("Can't load image");
    return texture;
}

} // namespace framework::core
