/*
 * Works out where the fake banner goes and shows it there. Layout is a pure calculation from the
 * settings and an orientation: it scales the base size by the density, picks an anchor point, and
 * shifts the banner inward past its own half size, the notch and the home-button area. Show takes
 * the orientation from the screen's shape, applies the result and then makes the object visible.
 */
#include "framework/advertising/editor/BannerView.h"

#include "platform/device/Screen.h"
#include "platform/ui/Label.h"

#include <cmath>

namespace framework::advertising {
namespace {

/// Banner sizes are given for a screen of this density.
constexpr float kBaseDpi = 160;
// Being constexpr lets fmt check the format string while compiling; {0} takes the placement name.
constexpr std::string_view bannerDescription = "BANNER: {0}";

Vec2 BaseSize(const CustomBannerSettings& settings)
{
    switch (settings.sizeType) {
    case BannerSizeType::BannerType_320x50:
        return {320, 50};
    case BannerSizeType::BannerType_300x250:
        return {300, 250};
    case BannerSizeType::BannerType_728x90:
        return {728, 90};
    case BannerSizeType::BannerType_160x600:
        return {160, 600};
    case BannerSizeType::BannerType_Custom:
        return settings.customBannerSize;
    }
    // Reached only by a value outside the enumerators, which gives a banner of no size.
    return Vec2(0);
}

std::optional<Vec2> AnchorOf(BannerPosition position)
{
    switch (position) {
    case BannerPosition::Top:
        return anchor::kTop;
    case BannerPosition::Bottom:
        return anchor::kBottom;
    case BannerPosition::TopLeft:
        return anchor::kTopLeft;
    case BannerPosition::TopRight:
        return anchor::kTopRight;
    case BannerPosition::BottomLeft:
        return anchor::kBottomLeft;
    case BannerPosition::BottomRight:
        return anchor::kBottomRight;
    }
    return std::nullopt;
}

/// One step away from the notch for a banner that touches its edge.
Vec2 AwayFromNotch(Vec2 point, DeviceOrientation orientation)
{
    switch (orientation) {
    case DeviceOrientation::Portrait:
        // Points run from 0 to 1 on each axis, so 1 is the top edge here and the step is down. The
        // caller multiplies the step by the notch size; a banner on another edge gets 0 and stays
        // put.
        return {0, point.y == 1 ? -1 : 0};
    case DeviceOrientation::PortraitUpsideDown:
        return {0, point.y == 0 ? 1 : 0};
    case DeviceOrientation::LandscapeLeft:
        return {point.x == 1 ? -1 : 0, 0};
    case DeviceOrientation::LandscapeRight:
        return {point.x == 0 ? 1 : 0, 0};
    }
    return Vec2(0);
}

} // namespace

Placement BannerView::Layout(const CustomBannerSettings& settings, DeviceOrientation orientation)
{
    // The density factor is a whole number: 463 / 160 is 2.89 and becomes 3, so 320x50 turns into
    // 960x150. In the default rounding mode a tie goes to the even number, so 400 / 160 gives 2.
    const Vec2 size = BaseSize(settings) * std::nearbyint(settings.CurrentDeviceDPI() / kBaseDpi);
    const std::optional<Vec2> point = AnchorOf(settings.position);
    if (!point)
        return Placement::At(anchor::kBottomLeft, Vec2(0), size);

    // For the 960x150 banner at the bottom in portrait, half the height gives 75, the notch adds
    // nothing and the home-button area adds 44, so y is 119. At the top it is -75 - 63 = -138.
    Vec2 shift = (anchor::kCenter - *point) * size + AwayFromNotch(*point, orientation) * settings.NotchAreaSize();
    if (point->y == 0)
        shift.y += settings.HomeButtonAreaSize();
    return Placement::At(*point, shift, size);
}

void BannerView::Show(const CustomBannerSettings& settings, const std::string& placementName)
{
    // A square screen counts as portrait. The orientation is read once per show, so a later change
    // of shape moves the banner only at the next one.
    const auto orientation = Screen::Aspect() > 1 ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
    setup_.viewRect->SetPlacement(Layout(settings, orientation));
    setup_.viewText->SetText(fmt::format(bannerDescription, placementName));
    GetObject().SetActive(true);
}

void BannerView::Hide()
{
    GetObject().SetActive(false);
}

} // namespace framework::advertising
