/*
 * Plays the part of the ad SDK on the local machine: it answers loads after a delay, shows a
 * placeholder ad and raises the same events a real one would. The settings in `conditions` decide
 * whether requests succeed. Full-screen ads go from Load through AnswerLoad into loaded_, and from
 * there through Show and Present to the screen, with currentAd_ allowing one at a time. Banners
 * share the loading path but keep their own state in banner_. A load succeeds only once a key is
 * set and Initialize has been answered.
 */
#include "platform/sdk/ads/LocalAdMediation.h"

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/sdk/SdkRecords.h"
#include "platform/tasks/Task.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform::sdk {
namespace {

/// In dollars an impression, so that revenue reports have something to carry.
double RevenueOf(AdFormat format)
{
    switch (format) {
    case AdFormat::Interstitial:
        return 0.008;
    case AdFormat::Rewarded:
        return 0.015;
    case AdFormat::Banner:
        return 0.0002;
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

} // namespace

AdMediation& AdMediation::Instance()
{
    // Binds the abstract interface to this implementation, so callers need not name it.
    return LocalAdMediation::Instance();
}

LocalAdMediation& LocalAdMediation::Instance()
{
    static LocalAdMediation instance;
    return instance;
}

void LocalAdMediation::Initialize()
{
    const auto answer = [this] {
        // Set before the event is raised, so a handler that asks for Configuration gets the real
        // answer instead of the defaults.
        isInitialized_ = true;
        Record(fmt::format("initialized, consent dialog: {}", conditions.consent));
        OnInitialized.Raise(Configuration());
    };
    // Posted rather than called, so that OnInitialized arrives after Initialize has returned.
    Tasks::PostToMainThread({this, answer});
}

MediationConfiguration LocalAdMediation::Configuration() const
{
    if (!isInitialized_)
        return {};
    // The code that stands for an unknown region.
    return {conditions.consent, "ZZ"};
}

void LocalAdMediation::OpenDebugger()
{
    Log::Info("[Ads] initialized: {}, consent: {}, loaded: [{}], banner shown: {}", isInitialized_,
              userConsent_.value_or(false), fmt::format("{}", fmt::join(loaded_, ", ")), banner_.isShown);
}

void LocalAdMediation::SetUserConsent(bool hasConsent)
{
    userConsent_ = hasConsent;
    Record(fmt::format("user consent: {}", hasConsent));
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId)
{
    // The format and id are captured by value because the caller's reference may be gone when the
    // delay ends. Success is decided then too, so going offline during the wait fails the load.
    Tasks::Delay(kLoadMilliseconds).Then({this, [=, this] { AnswerLoad(format, adUnitId); }});
}

void LocalAdMediation::AnswerLoad(AdFormat format, const std::string& adUnitId)
{
    if (const std::optional<AdFailure> failure = WhyLoadFails()) {
        Record(fmt::format("{} load failed: {}", format, failure->message));
        Callbacks(format).OnLoadFailed.Raise(adUnitId, *failure);
        return;
    }
    // Kept by format, not by ad unit, so a loaded ad can be shown under any id of its format. It
    // is inserted before OnLoaded is raised, which lets a handler call Show straight away.
    loaded_.insert(format);
    Record(fmt::format("{} loaded", format));
    Callbacks(format).OnLoaded.Raise(adUnitId);
}

std::optional<AdFailure> LocalAdMediation::WhyLoadFails() const
{
    // The first reason that applies is the one reported. AdSupply::ShowFails is absent here on
    // purpose of the flow: such an ad loads normally and is turned down in WhyShowFails.
    if (!isInitialized_ || !hasKey_)
        return AdFailure{"Not initialized", "the SDK has not been started with a key"};
    if (!Application::IsOnline())
        return AdFailure{"No connection", "the device is offline"};
    if (conditions.supply == AdSupply::NoFill)
        return AdFailure{"No fill", "no network had an ad"};
    return std::nullopt;
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement)
{
    // Must be asked before the erase below, or every show would be "Not ready". The erase happens
    // either way, so a refused show uses up the loaded ad as well.
    const std::optional<AdFailure> failure = WhyShowFails(format);
    loaded_.erase(format);
    if (!failure) {
        Present(format, adUnitId, placement);
        return;
    }
    Record(fmt::format("{} display failed at {}: {}", format, placement, failure->message));
    // Raised from a later task, so the caller never gets the failure inside its own Show call.
    Tasks::PostToMainThread({this, [=, this] { Callbacks(format).OnDisplayFailed.Raise(adUnitId, *failure); }});
}

std::optional<AdFailure> LocalAdMediation::WhyShowFails(AdFormat format) const
{
    if (currentAd_)
        return AdFailure{"Already showing", "another ad is on screen"};
    if (!loaded_.contains(format))
        return AdFailure{"Not ready", "no ad has been loaded"};
    if (conditions.supply == AdSupply::ShowFails)
        return AdFailure{"Display failed", "the ad could not be played"};
    return std::nullopt;
}

void LocalAdMediation::Present(AdFormat format, const std::string& adUnitId, const std::string& placement)
{
    // A pointer, because the closures below capture by value and must raise the events of the live
    // object rather than of a copy.
    AdCallbacks* callbacks = &Callbacks(format);
    const auto report = [=, this](const char* what, const Event<const std::string&>& event) {
        Record(fmt::format("{} {} at {}", format, what, placement));
        event.Raise(adUnitId);
    };
    const auto onDisplayed = [=, this] {
        report("displayed", callbacks->OnDisplayed);
        // Revenue follows the displayed event, so listeners hear of the ad before they hear what
        // it earned.
        PayRevenue(format, adUnitId, placement);
    };
    // Both come as the ad closes, when it is off the screen and another may be shown.
    const auto onRewarded = [=, this] {
        // Cleared before the event goes out, since WhyShowFails refuses a show while it is set.
        currentAd_ = nullptr;
        report("rewarded", callbacks->OnRewardReceived);
    };
    const auto onClosed = [=, this] {
        currentAd_ = nullptr;
        report("hidden", callbacks->OnHidden);
    };

    SceneObject& object = SceneObject::Create("PlaceholderAd");
    object.KeepAcrossScenes();
    // The viewer is passed as a function, so a change to `conditions` can still take effect while
    // the ad is open.
    currentAd_ = &object.Add<PlaceholderAd>({
        .format = format,
        .viewer = [this] { return conditions.viewer; },
        .onDisplayed = {this, onDisplayed},
        .onClicked = {this, [=] { report("clicked", callbacks->OnClicked); }},
        .onRewarded = {this, onRewarded},
        .onClosed = {this, onClosed},
    });
    // The card is optional and is placed under the ad's own object, so it belongs to the ad's
    // hierarchy.
    if (looks.card)
        looks.card->Instantiate(&object.GetTransform());
}

void LocalAdMediation::PayRevenue(AdFormat format, const std::string& adUnitId, std::optional<std::string> placement)
{
    // The values follow the field order of AdImpression: unit, creative, network, placement,
    // revenue. Banners pass no placement.
    Callbacks(format).OnRevenuePaid.Raise({adUnitId, "placeholder", "Local", std::move(placement), RevenueOf(format)});
}

void LocalAdMediation::SetBannerWidth(const std::string&, int width)
{
    // The ad unit id is ignored because there is a single banner state.
    banner_.width = width;
}

void LocalAdMediation::SetBannerParameter(const std::string&, const std::string& key, const std::string& value)
{
    banner_.parameters.insert_or_assign(key, value);
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, AdBannerPosition position)
{
    banner_.position = position;
    // Only loads; the outcome arrives through the Banner callbacks, and nothing appears before
    // ShowBanner.
    Load(AdFormat::Banner, adUnitId);
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId)
{
    // Repeated calls stop here, so one banner view exists at most and the journal gets one line
    // per change.
    if (std::exchange(banner_.isShown, true))
        return;
    Record("Banner shown");
    if (looks.banner) {
        bannerView_ = &looks.banner->Instantiate();
        bannerView_->KeepAcrossScenes();
    }
    // A loaded banner earns once, however often it is hidden and shown.
    if (loaded_.erase(AdFormat::Banner) > 0)
        Tasks::PostToMainThread({this, [=, this] { PayRevenue(AdFormat::Banner, adUnitId, std::nullopt); }});
}

void LocalAdMediation::HideBanner(const std::string&)
{
    if (!std::exchange(banner_.isShown, false))
        return;
    Record("Banner hidden");
    // Clears the pointer as it takes the view, so no later call can reach the destroyed object. It
    // is null when `looks` had no banner to instantiate.
    if (SceneObject* view = std::exchange(bannerView_, nullptr))
        view->Destroy();
}

void LocalAdMediation::Record(const std::string& line) const
{
    // The journal gets every line, whether verbose or not; only the copy in the log depends on the
    // setting.
    SdkRecords::Append("ads", line, JsonValue::object());
    if (isVerbose_)
        Log::Info("[Ads] {}", line);
}

} // namespace platform::sdk
