/*
 * Gives the callers of sharing and texture loading something to call on Android: shares end in an
 * empty overload, and native texture reports go to stored callbacks.
 */
#include "framework/android/PlatformManagers.h"

#include "platform/render/Texture.h"

namespace framework::android {

void XoSystemSharingManager::Share(const std::string& text, Texture& imageTexture, const std::string& url)
{
    constexpr int kQuality = 100;
    // The encoded bytes are a temporary that lives only until this call returns.
    Share(text, imageTexture.Pixels().EncodeJpg(kQuality), imageTexture.Width(), imageTexture.Height(), url);
}

void XoTextureManager::XoTextureLoader::Init(Report callbackLoad, Report callbackFail)
{
    // The callbacks are static, so a later `Init` replaces them for every loader, and `Deinit`
    // clears them the same way.
    callbackTextureLoad_ = std::move(callbackLoad);
    callbackTextureFail_ = std::move(callbackFail);
}

void XoTextureManager::XoTextureLoader::OnTextureLoad(const NativeTexture& textureID,
                                                      const NativeTexture& newTexturePointer)
{
    callbackTextureLoad_(textureID, newTexturePointer);
}

void XoTextureManager::XoTextureLoader::OnTextureFail(const NativeTexture& textureID,
                                                      const NativeTexture& newTexturePointer)
{
    callbackTextureFail_(textureID, newTexturePointer);
}

} // namespace framework::android
