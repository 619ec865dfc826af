#include "framework/host/utilities/PlatformSplash.h"

#include "framework/host/utilities/Text.h"

#include <fmt/format.h>

namespace framework::host {

PlatformSplash::PlatformSplash(std::string serializedPropertyName, std::string description, int width, int height,
                               int targetDevice, PlatformSplashOrientation orientation)
    : description_(std::move(description)), serializedPropertyName_(std::move(serializedPropertyName)), width_(width),
      height_(height), orientation_(orientation), targetDevice_(targetDevice)
{}

std::string PlatformSplash::ToString() const
{
    std::vector<std::string> details;
    if (HasFixedSize())
        details.push_back(fmt::format("{0}x{1}", width_, height_));
    if (orientation_ != PlatformSplashOrientation::Universal)
        details.push_back(EnumName(orientation_));

    const std::string title = IsBlank(description_) ? "" : description_ + " ";
    return details.empty() ? title : fmt::format("{}({})", title, fmt::join(details, ", "));
}

} // namespace framework::host
