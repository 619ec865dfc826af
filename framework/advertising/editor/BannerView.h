#pragma once

#include "framework/advertising/editor/CustomBannerSettings.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Label;
}

namespace framework::advertising {

/// Which way up the device is held, and so where its notch is.
enum class DeviceOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The fake banner, on a canvas that measures in pixels.
class BannerView final : public Component {
public:
    struct Setup {
        Ref<RectTransform> viewRect;
        Ref<Label> viewText;
    };

    explicit BannerView(Setup setup) : setup_(std::move(setup)) {}

    /// Against its edge of the screen, clear of the home-button area and the notch.
    static Placement Layout(const CustomBannerSettings& settings, DeviceOrientation orientation);

    void Show(const CustomBannerSettings& settings, const std::string& placementName);
    void Hide();

private:
    Setup setup_;
};

} // namespace framework::advertising
