/*
 * Runs the consent step of start-up. It hands the SDK start to `XoMaxManager`, which may call back
 * into `ShowGdpr` and then waits for `ApplyGdpr`. Once consent is settled, the answer goes to the
 * receivers listed in the settings, and completion is reported after a delay.
 */
#include "framework/advertising/privacy/MaxPrivacyManager.h"

#include "framework/advertising/mediation/XoMaxSettings.h"
#include "framework/advertising/privacy/ConsentReceivers.h"
#include "framework/advertising/privacy/XoMaxManager.h"
#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "framework/core/scheduling/Scheduler.h"
#include "platform/device/Application.h"
#include "platform/scene/SceneObject.h"

namespace framework::advertising {
namespace {

// In seconds.
constexpr float kCompletionDelay = 2;

void SetUserConsent(bool isConsentAvailable)
{
    for (const std::string& receiver : XoMaxSettings::Instance().consentApiClassesNamesIncludingAssemblies)
        ConsentReceivers::SetUserConsent(receiver, isConsentAvailable);
}

} // namespace

bool MaxPrivacyManager::WasPrivacyPopupsShown()
{
    return CustomPlayerPrefs::GetBool(WasPrivacyPopupsShownKey);
}

void MaxPrivacyManager::InitializeService(IServiceContainer&, Callback<> onCompleteCallback,
                                          InitializationErrorCallback onErrorCallback)
{
    const auto onSdkStarted = [=, this](bool isSuccess) {
        if (!isSuccess) {
            onErrorCallback(*this, InitializationStatus::Failed);
            return;
        }
        // The receivers are told before completion is scheduled, so they know the answer by the
        // time start-up moves on. Where the SDK holds no answer, consent counts as given.
        SetUserConsent(sdk::AdMediation::Instance().UserConsent().value_or(true));
        Scheduler::Instance().CallMethodWithDelay(this, onCompleteCallback, kCompletionDelay);
    };
    XoMaxManager::Initialize(*this, {this, onSdkStarted});
}

void MaxPrivacyManager::GetTermsAndPolicyURI(Callback<bool, const std::string&> callback)
{
    callback(true, XoMaxSettings::Instance().termsUrl);
}

void MaxPrivacyManager::ShowGdpr(Callback<> callback)
{
    // Stored before the screen appears, because accepting there consumes it. A second call before
    // that replaces the first callback.
    gdprCallback_ = std::move(callback);
    setup_.canvas->SetActive(true);
}

void MaxPrivacyManager::ApplyGdpr()
{
    // Recorded before the callback continues start-up, so that later starts find the acceptance
    // and skip the screen.
    CustomPlayerPrefs::SetBool(WasPrivacyPopupsShownKey, true);
    setup_.canvas->SetActive(false);
    // Empties the member before the call, so a callback that shows the screen again does not have
    // its new callback wiped.
    std::exchange(gdprCallback_, nullptr)();
}

void MaxPrivacyManager::OpenPrivacy()
{
    Application::OpenUrl(XoMaxSettings::Instance().privacyUrl);
}

void MaxPrivacyManager::OpenTerms()
{
    Application::OpenUrl(XoMaxSettings::Instance().termsUrl);
}

} // namespace framework::advertising
