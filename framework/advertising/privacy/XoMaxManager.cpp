/*
 * Starts the mediation SDK and settles consent before reporting success. `Initialize` checks the
 * settings, stores its two arguments in file-level state and starts the SDK; the SDK's event then
 * leads either straight to `ContinueInitialization` or there by way of the consent screen. That
 * state holds one start at a time, so a second call would replace the manager and callback of the
 * first.
 */
#include "framework/advertising/privacy/XoMaxManager.h"

#include "framework/advertising/mediation/XoMaxSettings.h"
#include "framework/advertising/privacy/MaxPrivacyManager.h"
#include "framework/core/scheduling/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"

namespace framework::advertising {
namespace {

Ref<MaxPrivacyManager> waitingPrivacyManager;
Callback<bool> onComplete;

void ContinueInitialization()
{
    // Set before the callback runs, because the privacy manager reads the consent back from the
    // SDK there.
    sdk::AdMediation::Instance().SetUserConsent(true);
    onComplete(true);
}

void OnMaxSdkInitialized(const sdk::MediationConfiguration& configuration)
{
    // Copies the one value it needs, since the configuration arrives by reference and the work is
    // handed to the scheduler.
    const auto settleConsent = [state = configuration.consentDialogState] {
        sdk::AdMediation::Instance().OnInitialized.Unsubscribe(&OnMaxSdkInitialized);
        // Any state other than `DoesNotApply` brings up the screen, unless an acceptance is
        // already stored.
        if (state == sdk::ConsentDialogState::DoesNotApply || MaxPrivacyManager::WasPrivacyPopupsShown())
            ContinueInitialization();
        else
            waitingPrivacyManager->ShowGdpr(&ContinueInitialization);
    };
    Scheduler::Instance().CallMethodWithDelay(&Scheduler::Instance(), settleConsent, 0);
}

} // namespace

void XoMaxManager::Initialize(MaxPrivacyManager& privacyManager, Callback<bool> onCompleteCallback)
{
    // Both early exits answer within this call and leave the file-level state and the SDK
    // untouched.
    if (!XoMaxSettings::DoesInstanceExist()) {
        Log::Error("[MaxAdvertisingServiceImplementor - Initialize] Need XoMaxSettings asset to init Max");
        onCompleteCallback(false);
        return;
    }
    if (XoMaxSettings::Instance().sdkKey.empty()) {
        Log::Error("[MaxAdvertisingServiceImplementor - Initialize] no SdkKey specified in XoMaxSettings");
        onCompleteCallback(false);
        return;
    }

    // The handler uses both of these, so they are set before the SDK is started.
    waitingPrivacyManager = &privacyManager;
    onComplete = std::move(onCompleteCallback);
    sdk::AdMediation& mediation = sdk::AdMediation::Instance();
    // Subscribed before `Initialize`, so the event cannot be missed however soon it comes.
    mediation.OnInitialized.Subscribe(&OnMaxSdkInitialized);
    mediation.SetVerbose(Application::IsDebugBuild());
    mediation.SetKey(XoMaxSettings::Instance().sdkKey);
    mediation.Initialize();
}

void XoMaxManager::ShowMediationDebugger()
{
    sdk::AdMediation::Instance().OpenDebugger();
}

} // namespace framework::advertising
