#pragma once

#include "framework/Vocabulary.h"
#include "platform/render/Texture.h"

namespace framework::host {

NAMED_ENUM(PlatformSplashOrientation, Universal = 0, Portrait = 1, Landscape = 2);

/// One slot for a splash image that a platform offers.
class PlatformSplash {
public:
    PlatformSplash(std::string serializedPropertyName, std::string description, int width, int height, int targetDevice,
                   PlatformSplashOrientation orientation = PlatformSplashOrientation::Universal);
    /// A slot without a fixed size.
    PlatformSplash(std::string serializedPropertyName, std::string description, int targetDevice,
                   PlatformSplashOrientation orientation = PlatformSplashOrientation::Universal)
        : PlatformSplash(std::move(serializedPropertyName), std::move(description), 0, 0, targetDevice, orientation)
    {}

    const std::string& Description() const { return description_; }
    /// The name of the setting that holds the image.
    const std::string& SerializedPropertyName() const { return serializedPropertyName_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasFixedSize() const { return width_ > 0 && height_ > 0; }
    PlatformSplashOrientation Orientation() const { return orientation_; }
    int TargetDevice() const { return targetDevice_; }
    const TexturePtr& Texture() const { return texture_; }
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }

    /// "Phone (1080x1920, Portrait)".
    std::string ToString() const;

private:
    std::string description_;
    std::string serializedPropertyName_;
    int width_;
    int height_;
    PlatformSplashOrientation orientation_;
    int targetDevice_;
    TexturePtr texture_;
};

} // namespace framework::host
