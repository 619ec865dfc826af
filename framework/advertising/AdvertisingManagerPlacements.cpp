// The manager's predefined availability parameters and placements.

#include "framework/advertising/AdvertisingManager.h"

#include "framework/advertising/placements/AdAvailabilityParameterType.h"

#include <limits>

namespace framework::advertising {
namespace {

using Parameter = AdAvailabilityParameterType;
using Placement = AdPlacementType;
using Tuning = IInGameAdvertisingAbTestData;

/// The parameters that do nothing but read a switch of the tuning.
constexpr std::pair<const char*, bool Tuning::*> kSwitches[] = {
    {Parameter::GalleryOpenInterstitialAvailable, &Tuning::isNeedShowGalleryOpenInterstitials},
    {Parameter::GalleryCloseInterstitialAvailable, &Tuning::isNeedShowGalleryCloseInterstitials},
    {Parameter::SettingsOpenInterstitialAvailable, &Tuning::isNeedShowSettingsOpenInterstitials},
    {Parameter::SettingsCloseInterstitialAvailable, &Tuning::isNeedShowSettingsCloseInterstitials},
    {Parameter::AfterBackgroundInterstitialAvailable, &Tuning::isNeedShowInterstitialAfterBackground},
    {Parameter::BeforeResultInterstitialAvailable, &Tuning::isNeedShowInterstitialBeforeResult},
    {Parameter::AfterResultInterstitialAvailable, &Tuning::isNeedShowInterstitialAfterResult},
    {Parameter::InGameRestartInterstitialAvailable, &Tuning::isNeedShowInGameRestartInterstitial},
    {Parameter::NineChestInterstitialAvailable, &Tuning::isNeedShow9ChestInterstitial},
    {Parameter::InactivityInterstitialAvailable, &Tuning::isNeedShowInactivityInterstitial},
    {Parameter::InterstitialBetweenLevelSegmentsAvailable, &Tuning::isNeedShowInterstitialAfterSegment},
};

// Covers the placements that need nothing beyond named parameters. The one with its own readiness
// test is written out in full in the list below.
AdPlacementModel Interstitial(const char* name, const char* base, std::vector<std::string> parameters)
{
    return {AdModule::Interstitial, name, base, std::move(parameters)};
}

} // namespace

// Registers the named tests that the placements refer to. Nothing is evaluated here: the lambdas
// hold this manager and read the tuning, level and clock when a placement is checked, so a changed
// value counts at the next check. A name used in a placement's list has to be registered for that
// placement's module.
void AdvertisingManager::FillPreDefinedAvailabilityParameters()
{
    BaseAdvertisingManager::FillPreDefinedAvailabilityParameters();

    constexpr int kFirst = std::numeric_limits<int>::min();
    // Wraps a test without arguments in the signature that the library expects. The string passed
    // in is dropped, so these tests give the same answer for whichever placement asks.
    const auto add = [this](AdModule module, const char* name, auto test, int priority = 0) {
        availabilityParametersLib_.Add({module, name, [test](const std::string&) { return test(); }, priority});
    };
    const auto addForInterstitial = [&](const char* name, auto test, int priority = 0) {
        add(AdModule::Interstitial, name, test, priority);
    };

    // Parameters are registered per module, so the shared privacy test is added three times under
    // one name.
    for (const AdModule module : {AdModule::RewardedVideo, AdModule::Banner, AdModule::Interstitial})
        add(module, Parameter::PersonalDataNotDeleted, [this] { return !NecessaryInfo().IsPersonalDataDeleted(); });
    // The comparison is strict: with a minimum of 3, level 3 is still refused and level 4 is the
    // first to pass. An unknown level of -1 fails for any minimum of -1 or more.
    add(AdModule::Banner, Parameter::MinLevelForBannerShowing, [this] {
        return InGameAdvertisingAbTestData().minLevelForBannerShowing < NecessaryInfo().CurrentPlayerLevel();
    });
    // Strict in the same way as the banner's test, but with its own minimum.
    addForInterstitial(Parameter::MinLevelForIntestitialShowing, [this] {
        return InGameAdvertisingAbTestData().minLevelForInterstitialShowing < NecessaryInfo().CurrentPlayerLevel();
    });
    // Uses the same check that TryShowAdByModule makes, so the placement test and the request
    // agree on when the cool-down ends.
    addForInterstitial(Parameter::DelayBetweenInterstitials, [this] { return IsInterstitialDelayEnded(); });
    // Measures how long the player has been idle, not the time since the last ad. That separate
    // limit is the parameter above.
    addForInterstitial(Parameter::DelayBetweenInactivityInterstitials, [this] {
        return InactivityTime() >= InGameAdvertisingAbTestData().delayBetweenInactivityInterstitials;
    });
    // The lambda copies the member pointer, not the switch's value, so the tuning is read afresh
    // at each test. A new switch needs only a row in the table and a placement that names it.
    for (const auto& [name, isOn] : kSwitches)
        addForInterstitial(name, [this, isOn = isOn] { return InGameAdvertisingAbTestData().*isOn; });

    // Returns true whatever happens, so it refuses nothing and stands among the tests for its side
    // effect alone.
    const auto updateDailyData = [] {
        CrossPromoController::UpdateInterstitialDailyData();
        return true;
    };
    const auto hasCrossPromoTuning = [this] { return crossPromoAdvertisingAbTestData_ != nullptr; };
    // These two take the lowest priorities there are, with the update one below the tuning check,
    // while the others stay at 0. The due test and the daily limit both read the cross-promo
    // tuning, which throws when there is none, so they rely on the existence check being settled
    // before them.
    addForInterstitial(Parameter::UpdateCrossPromoDailyData, updateDailyData, kFirst);
    addForInterstitial(Parameter::CrossPromoAbTestDataExist, hasCrossPromoTuning, kFirst + 1);
    addForInterstitial(Parameter::CrossPromoPresentationOffset, [this] { return IsCrossPromoDue(); });
    // With a limit of 3 the test passes at 0, 1 or 2 shown and fails at 3, so at most three are
    // allowed in a day.
    addForInterstitial(Parameter::CrossPromoDailyLimit, [this] {
        return CrossPromoController::CountInterstitialShownPerDay() <
               CrossPromoAdvertisingAbTestData().xPromoInterstitialMaxPerDay;
    });
}

void AdvertisingManager::FillPreDefinedPlacements()
{
    BaseAdvertisingManager::FillPreDefinedPlacements();

    constexpr const char* kRoot = "";
    constexpr const char* kDefault = Placement::DefaultPlacement;
    constexpr const char* kUnpaced = Placement::DefaultPlacementWithoutTimeAndMinLevelLimit;
    // Either source will do. Cross promo is asked first, and when it is available the base class's
    // interstitial is not queried at all.
    const auto isAnyInterstitialReady = [this](const std::string&) {
        return IsCrossPromoAvailable() || IsInterstitialAvailable();
    };
    // The third field names the placement that an entry builds on, so SettingsOpen leads to
    // Default, then to the unpaced placement, then to the root. Bases stand before the entries
    // that name them, and each entry lists only its own parameters. NineChests builds directly on
    // the unpaced placement, which leaves out Default's cool-down and minimum level. The name
    // Default occurs once per module, so a placement is identified by module and name together.
    AddPlacements({
        {AdModule::Banner,
         kDefault,
         kRoot,
         {Parameter::PersonalDataNotDeleted, Parameter::MinLevelForBannerShowing, Parameter::DefaultParameter}},
        {AdModule::RewardedVideo, kDefault, kRoot, {Parameter::PersonalDataNotDeleted, Parameter::DefaultParameter}},
        Interstitial(Placement::DefaultCrossPromoPlacement, kRoot,
                     {Parameter::CrossPromoAbTestDataExist, Parameter::UpdateCrossPromoDailyData,
                      Parameter::CrossPromoPresentationOffset, Parameter::CrossPromoDailyLimit,
                      Parameter::DefaultCrossPromoAvailability}),
        {AdModule::Interstitial, kUnpaced, kRoot, {Parameter::PersonalDataNotDeleted}, isAnyInterstitialReady},
        Interstitial(kDefault, kUnpaced,
                     {Parameter::DelayBetweenInterstitials, Parameter::MinLevelForIntestitialShowing}),
        Interstitial(Placement::NineChests, kUnpaced, {Parameter::NineChestInterstitialAvailable}),
        Interstitial(Placement::GalleryOpen, kDefault, {Parameter::GalleryOpenInterstitialAvailable}),
        Interstitial(Placement::GalleryClose, kDefault, {Parameter::GalleryCloseInterstitialAvailable}),
        Interstitial(Placement::SettingsOpen, kDefault, {Parameter::SettingsOpenInterstitialAvailable}),
        Interstitial(Placement::SettingsClose, kDefault, {Parameter::SettingsCloseInterstitialAvailable}),
        Interstitial(Placement::Background, kDefault, {Parameter::AfterBackgroundInterstitialAvailable}),
        Interstitial(Placement::Inactivity, kDefault,
                     {Parameter::InactivityInterstitialAvailable, Parameter::DelayBetweenInactivityInterstitials}),
        Interstitial(Placement::InGameRestart, kDefault, {Parameter::InGameRestartInterstitialAvailable}),
        Interstitial(Placement::BeforeResult, kDefault, {Parameter::BeforeResultInterstitialAvailable}),
        Interstitial(Placement::AfterResult, kDefault, {Parameter::AfterResultInterstitialAvailable}),
        Interstitial(Placement::NextLevelSegment, kDefault, {Parameter::InterstitialBetweenLevelSegmentsAvailable}),
    });
}

// Asks the cross-promo placement itself, so its tuning, daily data, schedule and limit parameters
// all have a say. If the placement is not registered, the answer is false.
bool AdvertisingManager::IsCrossPromoAvailable() const
{
    const AdPlacementSpec* placement =
        adPlacementsController_.GetPlacement(AdModule::Interstitial, Placement::DefaultCrossPromoPlacement);
    return placement && placement->IsAvailable();
}

// Decides whether the next interstitial is cross promo's turn. With a first number of 3 and an
// offset of 2, two ads shown give 2 - 3 + 1 = 0, so the third is due; three shown give 1, not due;
// four shown give 2, so the fifth is due.
bool AdvertisingManager::IsCrossPromoDue() const
{
    const ICrossPromoAdvertisingAbTestData& tuning = CrossPromoAdvertisingAbTestData();
    // The count holds interstitials already shown, and the added 1 stands for the one about to be
    // shown.
    const int sinceFirst = interstitialTimesShown_ - tuning.xPromoFirstInterstitialShowNumber + 1;
    // The sign is tested first because a negative multiple also leaves no remainder: -2 % 2 is 0.
    // Raising the offset to at least 1 avoids a division by zero, and an offset of 0 then makes
    // every interstitial from the first number on due.
    return sinceFirst >= 0 && sinceFirst % std::max(tuning.xPromoIntersititalPresentationOffset, 1) == 0;
}

} // namespace framework::advertising
