#pragma once

#include "platform/core/Log.h"
#include "platform/device/Application.h"

namespace framework::analytics {

/// No SDK may start before it knows the player's answer. Without one this says so, asks to quit and gives false.
inline bool RequireSpecifiedConsent(bool isConsentSpecified)
{
    if (!isConsentSpecified) {
        platform::Log::Error("You should call SetUserConsent method before Initialize!");
        platform::Application::Quit();
    }
    return isConsentSpecified;
}

} // namespace framework::analytics
