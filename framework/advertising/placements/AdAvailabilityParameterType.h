/*
 * Gives the predefined availability parameters one shared spelling, so that the code that enters a
 * parameter and the placement that lists it by key can agree. The library finds a parameter by its
 * ad kind and exact name, and throws when there is no match. These constants carry only the names;
 * the test behind a name exists once a parameter has been added to the library under it.
 */
#pragma once

namespace framework::advertising {

/// The names of the predefined availability parameters.
struct AdAvailabilityParameterType {
    // A name has to be unique only within its ad kind, so a banner and an interstitial parameter
    // may both use this one. The constants are plain C strings: they convert to `std::string`
    // where a key is stored, but `==` between two of them would compare addresses.
    static constexpr const char* DefaultParameter = "Default";
    static constexpr const char* DefaultCrossPromoAvailability = "DefaultCrossPromoAvailability";
    static constexpr const char* PersonalDataNotDeleted = "PersonalDataNotDeleted";
    static constexpr const char* MinLevelForBannerShowing = "MinLevelForBannerShowing";
    static constexpr const char* CrossPromoAbTestDataExist = "CrossPromoAbTestDataExist";
    static constexpr const char* UpdateCrossPromoDailyData = "UpdateCrossPromoDailyData";
    static constexpr const char* CrossPromoPresentationOffset = "CrossPromoPresentationOffset";
    static constexpr const char* CrossPromoDailyLimit = "CrossPromoDailyLimit";
    static constexpr const char* DelayBetweenInterstitials = "DelayBetweenInterstitials";
    // The text is the lookup key as it stands, so a key written out by hand has to match it letter
    // for letter.
    static constexpr const char* MinLevelForIntestitialShowing = "MinLevelForIntestitialShowing";
    static constexpr const char* GalleryOpenInterstitialAvailable = "GalleryOpenInterstitialAvailable";
    static constexpr const char* GalleryCloseInterstitialAvailable = "GalleryCloseInterstitialAvailable";
    static constexpr const char* SettingsOpenInterstitialAvailable = "SettingsOpenInterstitialAvailable";
    static constexpr const char* SettingsCloseInterstitialAvailable = "SettingsCloseInterstitialAvailable";
    static constexpr const char* AfterBackgroundInterstitialAvailable = "AfterBackgroundInterstitialAvailable";
    static constexpr const char* BeforeResultInterstitialAvailable = "BeforeResultInterstitialAvailable";
    static constexpr const char* AfterResultInterstitialAvailable = "AfterResultInterstitialAvailable";
    static constexpr const char* InGameRestartInterstitialAvailable = "InGameRestartInterstitialAvailable";
    static constexpr const char* NineChestInterstitialAvailable = "NineChestInterstitialAvailable";
    static constexpr const char* InactivityInterstitialAvailable = "InactivityInterstitialAvailable";
    static constexpr const char* DelayBetweenInactivityInterstitials = "DelayBetweenInactivityInterstitials";
    static constexpr const char* InterstitialBetweenLevelSegmentsAvailable =
        "InterstitialBetweenLevelSegmentsAvailable";
};

} // namespace framework::advertising
