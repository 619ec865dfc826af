/*
 * Forwards activity requests to static methods of the Java class, and brings two kinds of report
 * back through callback proxies: popup clicks and visibility changes. Visibility is hooked up by
 * the first subscription to the event. From then on, hidden reports are raised inside the Java
 * call, while visible ones pass through the scheduler and are dropped if a hidden one overtakes
 * them.
 */
#include "framework/android/XoActivity.h"

#include "framework/android/XoAndroidJavaCallback.h"
#include "framework/android/XoAndroidJavaSingletone.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/scheduling/Scheduler.h"

namespace framework::android {
namespace {

using Java = XoAndroidJavaSingletone<XoActivity>;

constexpr std::string_view METHOD_DEBUG_ENABLE = "XoActivitySetDebugEnable";
constexpr std::string_view METHOD_CALLBACK_CHANGE_VISIBLE_STATE = "XoActivitySetCallbackChangeVisibleState";
constexpr std::string_view METHOD_SHOW_TOAST = "XoActivityShowToast";
constexpr std::string_view METHOD_SHOW_POPUP = "XoActivityShowPopup";
constexpr std::string_view METHOD_IS_NEED_TO_UPDATE = "XoActivityIsNeedToUpdate";
constexpr std::string_view METHOD_PROCESS_REFERRER = "XoActivityProcessReferrer";
constexpr std::string_view METHOD_IS_REFERRER_INFO_VALID = "XoActivityGetIsReferrerInfoValid";
constexpr std::string_view METHOD_GET_REFERRER_SCHEME = "XoActivityGetReferrerScheme";
constexpr std::string_view METHOD_GET_REFERRER_INFO = "XoActivityGetReferrerInfo";
constexpr std::string_view METHOD_GET_REFERRER_STRING = "XoActivityGetReferrerString";

// One slot for each `ButtonIndex` value; the Java popup method takes as many proxies.
constexpr std::size_t kButtonSlots = 3;

// Atomic because Java's report increments it while the main loop compares it.
std::atomic<unsigned> hiddenReports = 0;

} // namespace

HookedEvent<bool> XoActivity::OnChangeVisibleState(&XoActivity::HookVisibleState);

void XoActivity::SetDebugEnable(bool value)
{
    Java::CallStatic(METHOD_DEBUG_ENABLE, {value});
}

void XoActivity::ShowToast(const std::string& text)
{
    Java::CallStatic(METHOD_SHOW_TOAST, {text});
}

void XoActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                           const std::vector<XoAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton)
{
    CustomDebug::Log("ShowPopup " + title + ": " + message);

    // Labels and proxies are matched by position. With a lone Neutral button, slot 2 is filled
    // while slots 0 and 1 keep an empty label and a null proxy.
    sdk::JavaTextArray labels(kButtonSlots);
    std::array<sdk::JavaProxyPtr, kButtonSlots> proxies;
    for (const XoAndroidButtonOnPopup& button : buttons) {
        // The cast makes a negative index huge, so the one comparison below rejects it as well as
        // 3 and above.
        const auto slot = static_cast<std::size_t>(button.index);
        if (slot >= kButtonSlots)
            continue;
        labels[slot] = button.label;
        // A button without a click callback still gets a proxy, so a null proxy means that the
        // slot has no button.
        proxies[slot] = XoAndroidJavaCallback::ProxyCallback(button.clickCallback, XoAndroidJavaCallback::kAtOnce);
    }
    Java::CallStatic(METHOD_SHOW_POPUP,
                     {title, message, isCancelable, labels, proxies[0], proxies[1], proxies[2], isBoldAcceptButton});
}

bool XoActivity::IsNeedUpdate()
{
    return Java::CallStatic<bool>(METHOD_IS_NEED_TO_UPDATE);
}

void XoActivity::ProcessReferrer()
{
    Java::CallStatic(METHOD_PROCESS_REFERRER);
}

bool XoActivity::IsReferrerInfoValid()
{
    return Java::CallStatic<bool>(METHOD_IS_REFERRER_INFO_VALID);
}

std::string XoActivity::ReferrerScheme()
{
    return Java::CallStatic<std::string>(METHOD_GET_REFERRER_SCHEME);
}

std::string XoActivity::ReferrerInfo()
{
    return Java::CallStatic<std::string>(METHOD_GET_REFERRER_INFO);
}

std::string XoActivity::ReferrerString()
{
    return Java::CallStatic<std::string>(METHOD_GET_REFERRER_STRING);
}

// Runs inside `HookedEvent::Subscribe`, with that event's lock held and the new handler not yet
// added. It must not subscribe to the same event, as the lock is not recursive. It runs again when
// a subscription follows the removal of all handlers.
void XoActivity::HookVisibleState()
{
    const auto proxy =
        XoAndroidJavaCallback::ProxyCallback(&InvokeOnChangeVisibleState, XoAndroidJavaCallback::kAtOnce);
    Java::CallStatic(METHOD_CALLBACK_CHANGE_VISIBLE_STATE, {proxy});
}

void XoActivity::InvokeOnChangeVisibleState(bool isVisible)
{
    if (!isVisible) {
        // Counted before the handlers run and even without any, so that a visible report still in
        // the queue becomes stale. If that one captured 4, this makes the count 5, and the
        // comparison on the main loop then drops it.
        ++hiddenReports;
        OnChangeVisibleState.Raise(false);
    } else if (OnChangeVisibleState.HasSubscribers()) {
        // Raised after a later hidden report, it would undo what was prepared for the background.
        const Callback<> raise = Unowned([reportsBefore = hiddenReports.load()] {
            if (hiddenReports == reportsBefore)
                OnChangeVisibleState.Raise(true);
        });
        IScheduler& scheduler = Scheduler::Instance();
        // A delay of 0 still goes through the scheduler instead of raising here, on the thread
        // that Java reports from.
        scheduler.CallMethodWithDelay(&scheduler, raise, 0);
    }
}

} // namespace framework::android
