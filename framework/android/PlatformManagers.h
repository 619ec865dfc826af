#pragma once

#include "framework/core/images/ITextureLoader.h"

namespace platform {
class Texture;
}

// Services that other phones have and Android lacks. They let callers be the same everywhere.

namespace framework::android {

class XoRatePopupManager {
public:
    static bool IsAvalaiblePopUp() { return false; }
    static void ShowPopUp() {}
};

class XoSwipeHandlerManager {
public:
    static void Update() {}
    static std::string PopHistory() { return {}; }
};

class XoSystemSharingManager {
public:
    static void Share(const std::string& /*text*/, const std::string& /*imagePath*/, const std::string& /*url*/) {}
    static void Share(const std::string& text, Texture& imageTexture, const std::string& url);
    static void Share(const std::string& /*text*/, std::string_view /*imageBytes*/, int /*widthImage*/,
                      int /*heightImage*/, const std::string& /*url*/)
    {}
};

class XoTextureManager {
public:
    /// A loader that finds no image, which is why `RuntimeInitialize` does not register it.
    class XoTextureLoader final : public ITextureLoader {
    public:
        void Init(Report callbackLoad, Report callbackFail) override;
        TextureInfo GetInfo(const std::string&) override { return {}; }
        NativeTexture LoadTexture(const std::string&, bool) override { return nullptr; }
        NativeTexture LoadTextureAsync(const std::string&, bool) override { return nullptr; }
        void ReleaseTexture(const NativeTexture&) override {}
        void Deinit() override { Init(nullptr, nullptr); }

        /// Native code's entries.
        static void OnTextureLoad(const NativeTexture& textureID, const NativeTexture& newTexturePointer);
        static void OnTextureFail(const NativeTexture& textureID, const NativeTexture& newTexturePointer);

    private:
        static inline Report callbackTextureLoad_;
        static inline Report callbackTextureFail_;
    };

    static void RuntimeInitialize() {}
};

} // namespace framework::android
