/*
 * Plays the part of an ad network in the editor: modules built on one template answer their loads
 * from a timer and draw their ads on a shared canvas. A module becomes available when its answer
 * comes, loses that state on a successful show, and starts the next wait when the canvas announces
 * its hide. Shows go to the canvas with a callback that leads back into the module, while hides
 * return through an event that the modules share. The service builds its modules in the
 * constructor, and loading starts with `Initialize`.
 */
#include "framework/advertising/editor/EditorAdvertisingServiceImplementor.h"

#include "framework/advertising/editor/AdvertisingEditorCanvas.h"
#include "framework/advertising/modules/ModuleImplementors.h"
#include "framework/core/Errors.h"
#include "framework/core/scheduling/Scheduler.h"

namespace framework::advertising {
namespace {

/// A fake module "loads" after its first delay, is spent by a show, and loads again some time after each hide.
template <class Base>
class EditorModule : public Base, public IAdsInitializer {
public:
    using Text = const std::string&;

    // Both settings are held by reference and have to outlive the module; `moduleSettings` is the
    // part that `MakeModule` picks for the format.
    EditorModule(IAdvertisingService& service, const AdvertisingEditorSettings& settings,
                 const AdModuleSettings& moduleSettings)
        : Base(service), settings_(settings), moduleSettings_(moduleSettings)
    {
        AdvertisingEditorCanvas::OnEditorAdHide.Subscribe(this, &EditorModule::Canvas_OnEditorAdHide);
    }

    void Initialize() override { AnswerAfter(moduleSettings_.firstLoadDelay); }

    // Availability is raised before the event goes out, so that a listener that asks for an ad at
    // once finds this one ready. `this->` is needed because the base depends on the template
    // parameter.
    void Invoke_OnAdRespond(int delay, AdActionResultType result, Text errorDescription, Text adIdentifier) override
    {
        if (result == AdActionResultType::Success)
            this->SetAvailable(true);
        Base::Invoke_OnAdRespond(delay, result, errorDescription, adIdentifier);
    }

    // The canvas gets this method through `OnShown`. Only a successful show spends the ad; any
    // other result leaves the availability as it was.
    void Invoke_OnAdShow(AdActionResultType result, int delay, Text errorDescription, Text adIdentifier) override
    {
        if (result == AdActionResultType::Success)
            this->SetAvailable(false);
        Base::Invoke_OnAdShow(result, delay, errorDescription, adIdentifier);
    }

protected:
    AdvertisingEditorCanvas::ShowCallback OnShown() { return {this, &EditorModule::Invoke_OnAdShow}; }

    const AdvertisingEditorSettings& settings_;

private:
    // Reports a successful load after the wait and passes the same number on as the delay: with
    // `firstLoadDelay` at 3, the answer comes after 3 seconds with a delay of 3.
    void AnswerAfter(int seconds)
    {
        const auto answer = [this, seconds] { Invoke_OnAdRespond(seconds, AdActionResultType::Success, "", ""); };
        Scheduler::Instance().CallMethodWithDelay(this, answer, static_cast<float>(seconds));
    }

    // The event is static and each module subscribes to it, so without the check a closed
    // interstitial would also end the banner and start its reload.
    void Canvas_OnEditorAdHide(AdModule module, AdActionResultType result)
    {
        if (module != this->Module())
            return;
        this->Invoke_OnAdHide(result, "", AdvertisingEditorCanvas::kAdIdentifier);
        AnswerAfter(moduleSettings_.reloadDelay);
    }

    const AdModuleSettings& moduleSettings_;
};

class AdvertisingEditorBannerModuleImplementor final : public EditorModule<BannerModuleImplementor> {
public:
    using EditorModule::EditorModule;

    void ShowBanner(const std::string& placementName) override
    {
        AdvertisingEditorCanvas::Instance().ShowBanner(placementName, settings_.customBannerSettings, OnShown());
    }

    void HideBanner() override
    {
        AdvertisingEditorCanvas::Instance().HideAdView(AdModule::Banner, AdActionResultType::Success);
    }
};

class AdvertisingEditorInterstitialModuleImplementor final : public EditorModule<InterstitialModuleImplementor> {
public:
    using EditorModule::EditorModule;

    void ShowInterstitial(const std::string& placementName) override
    {
        AdvertisingEditorCanvas::Instance().ShowInterstitial(placementName, settings_.videoSettings,
                                                             settings_.interstitialModuleSettings, OnShown());
    }
};

class AdvertisingEditorRewardedVideoModuleImplementor final : public EditorModule<RewardedVideoModuleImplementor> {
public:
    using EditorModule::EditorModule;

    void ShowVideo(const std::string& placementName) override
    {
        AdvertisingEditorCanvas::Instance().ShowRewardedVideo(placementName, settings_.videoSettings,
                                                              settings_.rewardedVideoModuleSettings, OnShown());
    }
};

// The third argument carries the delays of the format. A kind without a case throws, and as the
// service constructor calls this, the service is then not built at all.
std::unique_ptr<IEventAds> MakeModule(AdModule module, IAdvertisingService& service,
                                      const AdvertisingEditorSettings& settings)
{
    switch (module) {
    case AdModule::Banner:
        return std::make_unique<AdvertisingEditorBannerModuleImplementor>(service, settings,
                                                                          settings.customBannerSettings);
    case AdModule::Interstitial:
        return std::make_unique<AdvertisingEditorInterstitialModuleImplementor>(service, settings,
                                                                                settings.interstitialModuleSettings);
    case AdModule::RewardedVideo:
        return std::make_unique<AdvertisingEditorRewardedVideoModuleImplementor>(service, settings,
                                                                                 settings.rewardedVideoModuleSettings);
    default:
        throw NotImplementedError(EnumName(module));
    }
}

} // namespace

EditorAdvertisingServiceImplementor::EditorAdvertisingServiceImplementor(const AdvertisingEditorSettings& settings)
{
    for (const AdModule module : settings.SupportedModules())
        supportedAdsModules_.push_back(MakeModule(module, *this, settings));
}

void EditorAdvertisingServiceImplementor::Initialize()
{
    // Success goes out before the loads start, so the service is announced ahead of a module's
    // first answer.
    OnServiceInitialized.Raise(*this, InitializationStatus::Success);
    for (const auto& module : supportedAdsModules_) {
        // The list holds `IEventAds` pointers, so the start method is reached by a cast, and a
        // module without that interface is passed over.
        if (auto* initializer = dynamic_cast<IAdsInitializer*>(module.get()))
            initializer->Initialize();
    }
}

} // namespace framework::advertising
