#pragma once

#include "framework/Vocabulary.h"
#include "platform/render/Texture.h"

namespace framework::core {

/// The picture that the system showed while the engine loaded, so that the loader can take over without a seam.
class ISplashHelper {
public:
    virtual ~ISplashHelper() = default;

    /// In screen pixels; zero until a load has succeeded.
    virtual Vec2 SplashSize() const = 0;
    /// Null when the picture cannot be read.
    virtual TexturePtr LoadSplash() = 0;
    virtual void UnloadSplash(const TexturePtr& texture) = 0;
};

class SplashHelperAndroid final : public ISplashHelper {
public:
    /// Among the shipped files.
    static constexpr const char* kSplashPath = "ui/splash.svg";
    /// The manifest entry that holds the `SplashType`.
    static constexpr const char* kSplashModeKey = "engine.splash-mode";

    Vec2 SplashSize() const override { return splashSize_; }
    TexturePtr LoadSplash() override;
    /// The texture goes with its last user.
    void UnloadSplash(const TexturePtr&) override {}

private:
    Vec2 splashSize_{0};
};

/// For a platform without a splash: everything throws `NotImplementedError`.
class SplashHelperDummy final : public ISplashHelper {
public:
    Vec2 SplashSize() const override;
    TexturePtr LoadSplash() override;
    void UnloadSplash(const TexturePtr& texture) override;
};

/// The splash of the platform that the game runs on.
class SplashHelper final : public ISplashHelper {
public:
    Vec2 SplashSize() const override { return splashHelperImplementor_.SplashSize(); }
    TexturePtr LoadSplash() override { return splashHelperImplementor_.LoadSplash(); }
    void UnloadSplash(const TexturePtr& texture) override { splashHelperImplementor_.UnloadSplash(texture); }

private:
    SplashHelperAndroid splashHelperImplementor_;
};

/// `Center` keeps the picture's own size unless it is larger than the screen.
NAMED_ENUM(SplashType, Center = 0, ScaleToFit = 1, ScaleToFill = 2);

namespace SplashHelperUtility {

/// An unknown type throws `NotImplementedError`.
Vec2 CalculateSplashSize(Vec2 textureSize, SplashType splashType);

} // namespace SplashHelperUtility

} // namespace framework::core
