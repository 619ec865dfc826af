#include "framework/core/images/SplashHelper.h"

#include "framework/android/XoAndroidJavaSingletone.h"
#include "framework/core/Errors.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/utilities/Utilities.h"
#include "platform/device/Screen.h"
#include "platform/storage/DataNode.h"

namespace framework::core {
namespace {

[[noreturn]] void ThrowNoSplash()
{
    throw NotImplementedError("This platform has no splash image.");
}

} // namespace

TexturePtr SplashHelperAndroid::LoadSplash()
{
    TexturePtr texture;
    try {
        texture = Texture::Load(kSplashPath);
    } catch (const AssetError& error) {
        CustomDebug::LogWarning(error.what());
        return nullptr;
    }
    texture->wrap = TextureWrap::Clamp;

    using Java = android::XoAndroidJavaSingletone<Utilities>;
    const int mode = Java::CallStatic<int>("UtilitiesGetMetaDataInt", {kSplashModeKey});
    splashSize_ = SplashHelperUtility::CalculateSplashSize(texture->Size(), static_cast<SplashType>(mode));
    return texture;
}

Vec2 SplashHelperDummy::SplashSize() const
{
    ThrowNoSplash();
}

TexturePtr SplashHelperDummy::LoadSplash()
{
    ThrowNoSplash();
}

void SplashHelperDummy::UnloadSplash(const TexturePtr&)
{
    ThrowNoSplash();
}

Vec2 SplashHelperUtility::CalculateSplashSize(Vec2 textureSize, SplashType splashType)
{
    const Vec2 ratio = textureSize / Screen::Size();
    switch (splashType) {
    case SplashType::Center:
        return textureSize / std::max({ratio.x, ratio.y, 1.0f});
    case SplashType::ScaleToFit:
        return textureSize / std::max(ratio.x, ratio.y);
    case SplashType::ScaleToFill:
        return textureSize / std::min(ratio.x, ratio.y);
    }
    throw NotImplementedError(fmt::format("Splash type with value {0} not implemented!", splashType));
}

} // namespace framework::core
