#pragma once

#include "framework/Vocabulary.h"

#include <string>

namespace framework::advertising {

/// The kinds of ad. The values are bits, so that settings can hold a set of them.
NAMED_ENUM(AdModule, None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4);

/// How a load, a show or a hide ended. Only Success earns a reward; an interstitial always ends in Skip.
NAMED_ENUM(AdActionResultType, Error, Success, Skip, NoInternet, NotAvailable);

using AdResultCallback = Callback<AdActionResultType>;

constexpr bool IsFullScreen(AdModule module)
{
    return module == AdModule::RewardedVideo || module == AdModule::Interstitial;
}

/// The placements that the framework defines.
struct AdPlacementType {
    static constexpr const char* GalleryOpen = "GalleryOpen";
    static constexpr const char* GalleryClose = "GalleryClose";
    static constexpr const char* SettingsOpen = "SettingsOpen";
    static constexpr const char* SettingsClose = "SettingsClose";
    static constexpr const char* Background = "Background";
    static constexpr const char* Inactivity = "Inactivity";
    static constexpr const char* BeforeResult = "BeforeResult";
    static constexpr const char* AfterResult = "AfterResult";
    static constexpr const char* InGameRestart = "InGameRestart";
    static constexpr const char* NineChests = "9ChestInterstitial";
    static constexpr const char* NextLevelSegment = "NextLevelSegment";
    static constexpr const char* DefaultPlacement = "Default";
    static constexpr const char* DefaultPlacementWithoutTimeAndMinLevelLimit = "Default_WithoutTimeAndMinLevelLimit";
    static constexpr const char* DefaultCrossPromoPlacement = "DefaultCrossPromo";
};

/// Why a request was refused, as analytics hears it.
struct AdAvailabilityErrorType {
    static constexpr const char* NoAdAvailable = "NoAdAvailable";
    static constexpr const char* AdIsShowing = "AdIsShowing";
    static constexpr const char* NoAdServiceAvailable = "NoAdServiceAvailable";
    static constexpr const char* NoInternet = "NoInternet";
};

} // namespace framework::advertising
