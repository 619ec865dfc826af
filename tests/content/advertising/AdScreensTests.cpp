/*
 * Presses the buttons of the consent screen, the placeholder ad cards and the editor's fake ad
 * service, and records what comes back. Subscribers append words to one trace string, which a test
 * compares and empties with Take, so the order and the number of callbacks are checked together.
 * Time has to be run between the steps, because loading, close buttons and rewards take a while.
 * The ad tests set the time scale to 0 to check that ads carry on while game time stands still.
 */
#include "content/Install.h"
#include "content/advertising/AdvertisingContent.h"
#include "framework/advertising/editor/EditorAdvertisingServiceImplementor.h"
#include "framework/advertising/modules/ModuleImplementors.h"
#include "framework/advertising/privacy/MaxPrivacyManager.h"
#include "framework/core/startup/InitializationQueue.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/sdk/ads/LocalAdMediation.h"
#include "platform/ui/Canvas.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace content {
namespace {

using namespace framework::advertising;
using tests::RunFrames;
using tests::RunSeconds;

/// The shipped ad content, pressed through real input.
class AdScreens : public testing::Test, public Trackable {
protected:
    AdScreens() { Install(); }
    // Members are built before the constructor body runs, so errors logged by Install count here
    // too.
    ~AdScreens() override { EXPECT_EQ(log_.Errors(), std::vector<std::string>()); }

    // The press and the lift fall in different frames, and three more frames let the result
    // appear. A missing button ends only this helper, not the test that called it.
    static void Tap(const char* name)
    {
        const SceneObject* button = SceneObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        const Vec2 point = button->GetInParent<Canvas>()->WorldToScreen(RectOf(*button).WorldCenter());
        Input::PressFinger(0, point);
        RunFrames();
        Input::LiftFinger(0, point);
        RunFrames(3);
    }

    template <class... Args>
    void Follow(Event<Args...>& event, std::string name)
    {
        // The name is captured by value because the parameter is gone by the time the event fires.
        event.Subscribe(this, [this, name](auto&&...) { trace_ += name + " "; });
    }

    // Emptying the trace while reading it keeps one check's callbacks out of the next.
    std::string Take() { return std::exchange(trace_, ""); }

    tests::LogCapture log_;
    std::string trace_;
};

TEST_F(AdScreens, TheConsentScreenOpensItsLinksAndGoesAwayOnlyWhenAccepted)
{
    Application::OnOpenUrl.Subscribe(this, [this](const std::string& url) { trace_ += url + " "; });
    InitializationQueue::Instance()
        .AddService<MaxPrivacyManager>(PrivacyManagerTemplate())
        .SetOnComplete({this, [this] { trace_ += "started"; }})
        .Apply();
    RunSeconds(1);
    Tap("privacyButton");
    Tap("termsButton");
    // Five idle seconds with nothing but the two links in the trace show that the queue does not
    // complete before consent is accepted.
    RunSeconds(5);
    EXPECT_EQ(Take(), "https://example.com/tunnelbreak/privacy https://example.com/tunnelbreak/terms ");

    Tap("acceptButton");
    RunSeconds(2.1f);
    EXPECT_EQ(Take(), "started");
    EXPECT_EQ(SceneObject::Find("acceptButton"), nullptr);
}

class PlaceholderCard : public AdScreens {
protected:
    // Subscribes before the ad is loaded, so that no callback is missed, and gives the load half a
    // second before showing it.
    void Show(sdk::AdFormat format)
    {
        sdk::AdMediation& mediation = sdk::AdMediation::Instance();
        Follow(mediation.Callbacks(format).OnClicked, "clicked");
        Follow(mediation.Callbacks(format).OnRewardReceived, "reward");
        Follow(mediation.Callbacks(format).OnHidden, "hidden");
        mediation.SetKey("key");
        mediation.Initialize();
        mediation.Load(format, "unit");
        RunSeconds(0.5f);
        mediation.Show(format, "unit", "placement");
        // From here the card must count its seconds and take presses without the help of game
        // time.
        Time::SetScale(0);
    }
};

TEST_F(PlaceholderCard, AnInterstitialGetsItsCloseButtonAfterASecond)
{
    Show(sdk::AdFormat::Interstitial);
    RunSeconds(0.7f);
    // A click on the ad is reported but must leave it open: the trace later reads clicked, then
    // hidden.
    Tap("adButton");
    EXPECT_EQ(SceneObject::Find("adCloseButton"), nullptr);
    RunSeconds(10);
    Tap("adCloseButton");
    EXPECT_EQ(Take(), "clicked hidden ");
    EXPECT_EQ(SceneObject::Find("adButton"), nullptr);
}

TEST_F(PlaceholderCard, AVideoLeftAloneRewardsAndClosesItself)
{
    Show(sdk::AdFormat::Rewarded);
    RunSeconds(4);
    EXPECT_EQ(Take(), "reward hidden ");
}

TEST_F(PlaceholderCard, AVideoClosedEarlyEarnsNothing)
{
    Show(sdk::AdFormat::Rewarded);
    RunSeconds(0.5f);
    Tap("adCloseButton");
    // Runs past the point at which an unclosed video would have paid out, so a late reward would
    // show up in the trace.
    RunSeconds(4);
    EXPECT_EQ(Take(), "hidden ");
}

TEST_F(AdScreens, TheEditorServiceFakesEveryFormatWhileTheGameIsPaused)
{
    EditorAdvertisingServiceImplementor service(AdvertisingEditorSettings::Instance());
    const auto& modules = service.SupportedAdsModules();
    ASSERT_EQ(modules.size(), 3u);
    // The casts rely on the order banner, interstitial, video; a module of another kind throws
    // std::bad_cast here.
    auto& banner = dynamic_cast<IBanner&>(*modules[0]);
    auto& interstitial = dynamic_cast<IInterstitial&>(*modules[1]);
    auto& video = dynamic_cast<IRewardedVideo&>(*modules[2]);
    for (const auto& module : modules)
        module->OnAdHide.Subscribe(this, [this](auto&, AdModule kind, AdActionResultType result, auto&&...) {
            trace_ += fmt::format("{} {}", kind, result);
        });
    service.Initialize();
    EXPECT_FALSE(video.IsVideoAvailable());
    RunSeconds(1.1f);
    EXPECT_TRUE(video.IsVideoAvailable());

    Time::SetScale(0);
    // Closing after 14 seconds counts as a skip and after 15.1 as a success, so the reward falls
    // due somewhere between the two.
    for (const auto& [seconds, outcome] : {std::pair(14.0f, "RewardedVideo Skip"), {15.1f, "RewardedVideo Success"}}) {
        video.ShowVideo("chest");
        RunSeconds(seconds);
        Tap("adCloseButton");
        EXPECT_EQ(Take(), outcome);
    }

    interstitial.ShowInterstitial("Default");
    RunSeconds(4);
    EXPECT_EQ(SceneObject::Find("adCloseButton"), nullptr);
    // The second press finds the ad already closed and must not add another result to the trace.
    for (int press = 0; press < 2; ++press) {
        Input::PressKey(Key::Back);
        RunFrames(3);
    }
    EXPECT_EQ(Take(), "Interstitial Success") << "the key closes an ad only once";

    banner.ShowBanner("Default");
    banner.HideBanner();
    RunFrames(2);
    EXPECT_EQ(Take(), "Banner Success");

    // Unlike the ads themselves, the reload runs on game time: seconds have passed at scale 0
    // without bringing a video, and 2.1 at scale 1 do.
    EXPECT_FALSE(video.IsVideoAvailable());
    Time::SetScale(1);
    RunSeconds(2.1f);
    EXPECT_TRUE(video.IsVideoAvailable());
}

} // namespace
} // namespace content
