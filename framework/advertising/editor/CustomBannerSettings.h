/*
 * Holds what the fake banner's layout is computed from: its size and position, and the density and
 * reserved edges of the imitated device. The accessors settle the switches and fallbacks, so the
 * layout code can use their results without testing any flag.
 */
#pragma once

#include "framework/advertising/editor/AdModuleSettings.h"

namespace framework::advertising {

NAMED_ENUM(BannerSizeType, BannerType_320x50, BannerType_300x250, BannerType_728x90, BannerType_160x600,
           BannerType_Custom);
NAMED_ENUM(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight);
/// The value is the device's dots per inch.
NAMED_ENUM(DeviceDPI, None = 0, Iphone5 = 326, Iphone7Plus = 401, IphoneX = 463, IphoneXr = 324, IphoneXsMax = 456,
           SamsungS8 = 568, XiaomiRN5 = 403, Custom = 465);

/// The fake banner, and the device it pretends to be on.
struct CustomBannerSettings final : AdModuleSettings {
    AdModule ModuleType() const override { return AdModule::Banner; }

    // Gives 0 when switched off, which drops out of the layout's sums.
    float NotchAreaSize() const { return useNotchArea ? notchAreaSize : 0; }
    float HomeButtonAreaSize() const { return useHomeButtonArea ? homeButtonAreaSize : 0; }

    int CurrentDeviceDPI() const
    {
        // None and Custom both defer to customDeviceDPI, so Custom's own 465 is never returned.
        // With customDeviceDPI at 320 either one gives 320; at 0, meaning not set, either gives
        // 463.
        if (currentDeviceDPI != DeviceDPI::None && currentDeviceDPI != DeviceDPI::Custom)
            return static_cast<int>(currentDeviceDPI);
        return customDeviceDPI != 0 ? customDeviceDPI : static_cast<int>(DeviceDPI::IphoneX);
    }

    BannerSizeType sizeType = BannerSizeType::BannerType_320x50;
    BannerPosition position = BannerPosition::Bottom;
    // Read only for BannerType_Custom, and scaled by the density like the fixed sizes.
    Vec2 customBannerSize{0};
    bool useNotchArea = true;
    // In canvas pixels: unlike the banner's size, this and homeButtonAreaSize are not multiplied
    // by the density factor.
    float notchAreaSize = 63;
    bool useHomeButtonArea = true;
    float homeButtonAreaSize = 44;
    DeviceDPI currentDeviceDPI = DeviceDPI::IphoneX;
    int customDeviceDPI = 0;
};

} // namespace framework::advertising
