/*
 * Drives the Android bridge from C++: Java calls and callbacks, application state, memory
 * warnings, reachability, toasts and dialogs. The tests change device or engine state, which is
 * global, then run frames by hand, because much of the work is finished by the main loop and not
 * inside the call. Callbacks append to local lists, so a test can check the order and number of
 * reports as well as their content. Java classes are defined in code and looked up by name.
 */
#include "framework/android/XoActivity.h"
#include "framework/android/XoAndroidJavaCallback.h"
#include "framework/android/XoAndroidJavaSingletone.h"
#include "framework/android/XoApplicationStateRegister.h"
#include "framework/android/XoMemoryWarningManager.h"
#include "framework/android/XoSystemPopupManager.h"
#include "framework/core/Errors.h"
#include "framework/core/network/Reachability.h"
#include "framework/core/scheduling/ThreadDispatcher.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/java/StandInClasses.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace framework::android {
namespace {

using tests::RunFrames;
using tests::RunSeconds;
using Texts = std::vector<std::string>;

// Carries no data; as a template argument it ties Java to the class that DefineProbe registers.
struct Probe {};
using Java = XoAndroidJavaSingletone<Probe>;

class Bridge : public testing::Test, public Trackable {
protected:
    void SetUp() override { ThreadDispatcher::Initialize(); }

    // Called by the tests and not by SetUp, because one test first needs the class to be unknown.
    static void DefineProbe()
    {
        sdk::JavaVm::Define("com.xolibset.Probe.Probe",
                            sdk::JavaClassDefinition()
                                .Method("IsAttached", &sdk::JavaVm::IsThreadAttached)
                                .Method("Describe", [](std::int64_t number) { return std::to_string(number); }));
    }

    // Press and lift come with no frame between them; the frames that follow let the interface
    // handle the tap before the caller checks anything.
    static void Tap(Vec2 point)
    {
        Input::PressFinger(0, point);
        Input::LiftFinger(0, point);
        RunFrames(3);
    }
};

TEST_F(Bridge, UnknownClassesMethodsAndArgumentsThrow)
{
    EXPECT_THROW(Java::Instance(), sdk::JavaException);
    // The failed lookup above must not be remembered: once the class is defined, the same wrapper
    // has to find it.
    DefineProbe();
    // 1 << 40 is 1099511627776, which does not fit in 32 bits, so the argument has to cross the
    // bridge at full width.
    EXPECT_EQ(Java::CallStatic<std::string>("Describe", {std::int64_t{1} << 40}), "1099511627776");
    EXPECT_THROW(Java::CallStatic("Missing"), sdk::JavaException);
    EXPECT_THROW(Java::CallStatic("Describe"), sdk::JavaException);
    // A plain 1 is an int while Describe takes std::int64_t; arguments are matched by exact type
    // and not widened.
    EXPECT_THROW(Java::CallStatic("Describe", {1}), sdk::JavaException);
}

TEST_F(Bridge, AWorkerIsAttachedOnlyForItsCall)
{
    DefineProbe();
    // Runs on the worker while sdk::Report is delivering, when the thread is already attached. The
    // nested CallStatic must leave it so: a call may detach only a thread that it attached itself.
    const auto fromJava = XoAndroidJavaCallback::ProxyCallback(
        +[] {
            Java::CallStatic("IsAttached");
            EXPECT_TRUE(sdk::JavaVm::IsThreadAttached());
        },
        XoAndroidJavaCallback::kAtOnce);

    std::jthread([&] {
        EXPECT_TRUE(Java::CallStatic<bool>("IsAttached"));
        // A call that throws must detach the thread too, which is why the attachment is checked
        // after this one.
        EXPECT_THROW(Java::CallStatic("Missing"), sdk::JavaException);
        EXPECT_FALSE(sdk::JavaVm::IsThreadAttached());
        sdk::Report(fromJava);
    }).join();
}

TEST_F(Bridge, ADelayedProxyRunsOnTheMainLoopInUnscaledTime)
{
    Texts heard;
    const Callback<int, const std::string&> callback(this, [&](int number, const std::string& text) {
        heard.push_back(fmt::format("{} {} {}", number, text, Tasks::IsMainThread()));
    });
    const auto atOnce = XoAndroidJavaCallback::ProxyCallback(callback, XoAndroidJavaCallback::kAtOnce);
    const auto delayed = XoAndroidJavaCallback::ProxyCallback(callback, 0.5f);
    // With scaled time stopped, the half-second delay can only run out if it is counted in
    // unscaled time.
    Time::SetScale(0);
    std::jthread([&] {
        sdk::Report(delayed, {1, "late"});
        sdk::Report(atOnce, {2, "now"});
    }).join();

    // 0.4 s is short of the 0.5 s delay, and the further 0.2 s makes 0.6 s. The delayed report
    // therefore comes second although it was sent first, and on the main thread, while the other
    // ran on the worker.
    RunSeconds(0.4f);
    EXPECT_EQ(heard, Texts{"2 now false"});
    RunSeconds(0.2f);
    EXPECT_EQ(heard, (Texts{"2 now false", "1 late true"}));
}

TEST_F(Bridge, HidingIsReportedAtOnceAndDropsAPendingReturn)
{
    std::vector<bool> reports;
    auto& event = XoApplicationStateRegister::OnApplicationEnteredBackground;
    event.Subscribe(this, [&](bool isBackground) { reports.push_back(isBackground); });

    // Hiding is reported inside SetHidden, but a return waits for a frame. No frame runs before
    // the second hiding, so the first return is dropped and the list reads true, true, false.
    Engine::SetHidden(true);
    Engine::SetHidden(false);
    EXPECT_EQ(reports, std::vector{true});
    Engine::SetHidden(true);
    Engine::SetHidden(false);
    RunFrames(2);
    EXPECT_EQ(reports, (std::vector{true, true, false}));
    // The handler captures the local list by reference, so it has to be removed before the list
    // goes out of scope.
    event.UnsubscribeAll(this);
}

TEST_F(Bridge, ADesktopInstallHasNeitherAnUpdateNorAReferrer)
{
    XoActivity::ProcessReferrer();
    EXPECT_FALSE(XoActivity::IsNeedUpdate());
    EXPECT_FALSE(XoActivity::IsReferrerInfoValid());
    EXPECT_EQ(XoActivity::ReferrerScheme() + XoActivity::ReferrerInfo() + XoActivity::ReferrerString(), "");
}

TEST_F(Bridge, LowMemoryReachesEachRegistration)
{
    int warnings = 0;
    const Callback<> count(this, [&] { ++warnings; });
    // The same callback is held once per registration and each removal takes away one: two added
    // and one removed leave a single warning.
    XoMemoryWarningManager::RegisterMemoryWarning(count);
    XoMemoryWarningManager::RegisterMemoryWarning(count);
    XoMemoryWarningManager::UnregisterMemoryWarning(count);
    Application::OnLowMemory.Raise();
    EXPECT_EQ(warnings, 1);
}

TEST_F(Bridge, ReachabilityFollowsTheDevice)
{
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    std::vector<NetworkStatus> changes;
    handler.NetworkReachabilityStatusChanged.Subscribe(this, [&](NetworkStatus status) { changes.push_back(status); });
    EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::ReachableViaWiFi);

    // The device state is set before the event is raised, so the handler finds the same answer in
    // the state and in the event's argument.
    Application::SetOnline(false);
    Application::OnOnlineChanged.Raise(false);
    EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::NotReachable);
    EXPECT_EQ(changes, std::vector{NetworkStatus::NotReachable});
}

TEST_F(Bridge, TheEditorVariantPollsUntilStopped)
{
    const tests::LogCapture log;
    std::vector<NetworkStatus> changes;
    ReachabilityEditor editor({this, [&](NetworkStatus status) { changes.push_back(status); }});
    Application::SetOnline(false);
    // Three seconds of polling see the same lost connection but report it once. After StopChecking
    // the restored connection must go unnoticed, so the list keeps its single entry.
    RunSeconds(3);
    editor.Handler().StopChecking();
    Application::SetOnline(true);
    RunSeconds(2);
    EXPECT_EQ(changes, std::vector{NetworkStatus::NotReachable});
    EXPECT_EQ(log.Errors(), Texts());
}

TEST_F(Bridge, AToastGoesAwayByItselfEvenWhilePaused)
{
    Time::SetScale(0);
    XoActivity::ShowToast("First");
    // A new toast replaces the one on show instead of queueing behind it. It is still there after
    // 1 s and gone by 2.5 s, although scaled time stands still.
    XoActivity::ShowToast("Press Back to exit");
    RunSeconds(1);
    EXPECT_EQ(Interface::VisibleTexts(), Texts{"Press Back to exit"});
    RunSeconds(1.5f);
    EXPECT_EQ(Interface::VisibleTexts(), Texts());
}

TEST_F(Bridge, ADialogReportsThePressedButtonAndCloses)
{
    using enum XoAndroidButtonOnPopup::ButtonIndex;
    std::string pressed;
    // The label is captured by value because the callback runs after this lambda has returned;
    // pressed outlives the dialog's use of it and is captured by reference.
    const auto button = [&](std::string label, XoAndroidButtonOnPopup::ButtonIndex index) {
        return XoAndroidButtonOnPopup{label, {this, [&pressed, label] { pressed += label; }}, index};
    };
    // Buttons are placed by index. "No" takes the negative place from "Old", and index 5 matches
    // no place, so "Lost" is not shown.
    XoActivity::ShowPopup("Title", "Message", false,
                          {button("Old", Negative), button("Yes", Positive), button("No", Negative),
                           button("Lost", static_cast<XoAndroidButtonOnPopup::ButtonIndex>(5))},
                          true);
    RunSeconds(0.5f);
    // A tap near the screen's corner must leave the dialog open with its texts unchanged.
    Tap({1, 1});
    EXPECT_EQ(Interface::VisibleTexts(), (Texts{"Title", "Message", "Yes", "No"}));

    Tap(Interface::ScreenCenterOf(RectOf(*SceneObject::Find("negativeButton"))));
    EXPECT_EQ(pressed, "No");
    EXPECT_EQ(Interface::VisibleTexts(), Texts());
}

TEST_F(Bridge, SystemPopupsNeedInitialisingAndOnlyTheButtonlessOneShows)
{
    EXPECT_THROW(XoSystemPopupManager::HidePopupWithoutButtons(), InvalidOperationError);
    XoSystemPopupManager::Initialize();
    // This call puts nothing on screen; the check below finds only the text of the popup without
    // buttons.
    XoSystemPopupManager::ShowPopUp("a", "b", "c", nullptr);
    XoSystemPopupManager::ShowPopupWithoutButtons(std::nullopt, "text");
    RunSeconds(0.5f);
    EXPECT_EQ(Interface::VisibleTexts(), Texts{"text"});
    EXPECT_TRUE(Interface::PressableButtons().empty());
}

} // namespace
} // namespace framework::android
