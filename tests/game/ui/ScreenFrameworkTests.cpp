/*
 * Exercises the screen and popup managers from the Start screen of level 2: the order of callbacks
 * in a transition, requests made while another is running, popup queueing and stacking, fades and
 * message popups. Callbacks append words to one shared string, so a single comparison shows which
 * of them ran, how often and in what order.
 */
#include "game/ui/popups/MessagePopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/screens/FailScreen.h"
#include "game/ui/screens/StartScreen.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/ui/MenusFixture.h"

namespace tests {
namespace {

class ScreenFramework : public MenusFixture {
protected:
    void SetUp() override { StartAtLevel(2); }

    // The word is copied into the callback, which may therefore run long after the call that made
    // it.
    Callback<> Note(std::string word)
    {
        return {this, [this, word] { notes += word + " "; }};
    }
    static UiScreenManager& Screens() { return Ui().ScreenManager(); }
    static UiPopupManager& PopupQueue() { return Ui().PopupManager(); }

    std::string notes;
};

TEST_F(ScreenFramework, OneScreenGivesWayToTheNextInOrder)
{
    UiScreen* const start = Screens().ActiveItem();
    // Runs for one hide only: Start is hidden again further down, and the notes then lack this
    // word.
    start->AddHidenCallback(Note("once"));
    // Start is still active, so this request is dropped and its callback never runs.
    Screens().Show(UiScreenType::Fail, {}, Note("ignored"));
    Screens().HideCurrentAndShow(UiScreenType::Fail, {this, [&](UiScreen*) { notes += "deinitialize "; }}, Note("hide"),
                                 Note("hidden"), {this, [&](UiScreen*) { notes += "initialize "; }}, Note("show"),
                                 Note("shown"));
    // Comes while the change to Fail is under way and is ignored as well, so "second" never
    // appears.
    Screens().HideCurrent({}, Note("second"), Note("second"));
    Play("until screen Fail");
    EXPECT_EQ(notes, "deinitialize hide once hidden initialize show shown ");
    EXPECT_FALSE(start->GetObject().IsActiveSelf());

    notes.clear();
    Screens().HideCurrent();
    Play("wait 1");
    // Asks for Start as a FailScreen. The screen is shown all the same, but the callback gets null
    // because the class does not match.
    Screens().Show<FailScreen>(UiScreenType::Start,
                               {this, [&](FailScreen* wrongClass) { notes += wrongClass ? "cast" : "null"; }});
    EXPECT_EQ(Screens().ActiveItem(), start);
    // Before its show animation has even begun.
    Screens().HideCurrent();
    Play("wait 1");
    EXPECT_EQ(notes, "null");
    EXPECT_EQ(Screen(), "None");
    EXPECT_EQ(Ui().CurrentOrderInLayer(), 0);
}

TEST_F(ScreenFramework, AScreenShownAgainWhileItHidesComesBack)
{
    // Start is asked for again from within its own hide; the tap that follows proves that it came
    // back able to take input.
    Screens().HideCurrent({}, [] { Ui().ScreenManager().Show(UiScreenType::Start); });
    Play("wait 0.1; until screen Start 2; tap settingsButton; until popup Settings");
}

TEST_F(ScreenFramework, PopupsQueueAndOverlaysStack)
{
    PopupQueue().Show(UiPopupType::Settings);
    // The returned handle is what takes this one request out of the queue again, leaving Settings
    // and then NoVideo.
    const PopupQueueInfoPtr dropped = PopupQueue().Show(UiPopupType::RateUs);
    PopupQueue().Show(UiPopupType::NoVideo);
    PopupQueue().RemoveFromQueue(dropped);
    Play("until popup Settings");
    EXPECT_EQ(PopupQueue().ActiveItem()->OrderInLayer(), 100);

    // With true the popup is an overlay: it opens above Settings at once, one step of 100 higher,
    // and shields the buttons below.
    PopupQueue().Show(UiPopupType::NoInternet, true);
    Play("until popup NoInternet");
    EXPECT_EQ(PopupQueue().ActiveItem()->OrderInLayer(), 200);
    EXPECT_FALSE(CanPress("soundButton"));

    // Closing the overlay lets the next in the queue come up while Settings is still open, so both
    // are listed.
    Play("tap closeButton; until popup NoVideo");
    EXPECT_EQ(Popups(), R"(["Settings","NoVideo"])");
    Play("tap closeButton; wait 0.5; tap closeButton; wait 0.5");
    EXPECT_EQ(Popups(), "[]");
    EXPECT_EQ(Ui().CurrentOrderInLayer(), 100);
}

TEST_F(ScreenFramework, APopupOnScreenIsNotShownTwiceAndAHidingOneWaits)
{
    // Two overlay requests and a queued one give a single popup, and nothing is left waiting to
    // open it a second time.
    for (const bool isOverlay : {true, true, false})
        PopupQueue().Show(UiPopupType::NoInternet, isOverlay);
    Play("until popup NoInternet");
    EXPECT_EQ(Popups(), R"(["NoInternet"])");
    EXPECT_TRUE(PopupQueue().IsQueueEmpty());

    // After 0.05 seconds the popup is still on its way out, so the new request has to wait for it
    // and must not be dropped as a duplicate.
    Play("tap closeButton; wait 0.05");
    PopupQueue().Show(UiPopupType::NoInternet, true);
    Play("until popup NoInternet 2; tap closeButton; wait 0.5; tap settingsButton; until popup Settings 2");
}

TEST_F(ScreenFramework, AFadeShieldsTheScreenAndEndsTheOneBeforeIt)
{
    Ui().FadeInOut(Note("in"), Note("out"));
    Play("wait 0.1");
    EXPECT_FALSE(CanPress("settingsButton"));

    Ui().FadeIn(Note("covered"));
    // Starting a new fade finishes the old one on the spot: both its callbacks have run before
    // FadeIn returns.
    EXPECT_EQ(notes, "in out ");
    Play("wait 1");
    EXPECT_EQ(notes, "in out covered ");
}

TEST_F(ScreenFramework, APopupFirstOpenedAfterTheWindowGrewFillsIt)
{
    // The resize comes before Settings is first opened, so the popup is laid out for a window that
    // has already changed.
    Play("resize 1080 1920; tap settingsButton; until popup Settings");
    const platform::RectTransform& content =
        RectOf(*PopupQueue().ActiveItem()->GetObject().GetTransform().Find("Content"));
    // Anchors at (0, 0) and (1, 1) stretch the content over its whole parent.
    EXPECT_EQ(content.AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(content.AnchorMax(), Vec2(1, 1));
}

TEST_F(ScreenFramework, MessagePopupsReportOnceAndAreGone)
{
    // An empty message falls back to the text about the connection and reports false; a message of
    // its own reports true.
    for (const std::string message : {"", "Hello there"}) {
        ui::PopupManager::Instance()->ShowMessagePopup(
            {this, [&](bool result) { notes += result ? "true " : "false "; }}, message, &Screens().ActiveItemsRoot());
        Play("wait 0.6");
        EXPECT_TRUE(Shows(message.empty() ? "No internet connection" : message));
        // Pressed twice, yet each popup may report only once.
        Hammer("closeButton", 2);
        Play("wait 0.5");
    }
    EXPECT_EQ(notes, "false true ");
    // Inactive objects are searched too, so a popup that was merely hidden would be found.
    EXPECT_FALSE(SceneObject::FindFirst<BasePopup>(Search::IncludeInactive));
}

} // namespace
} // namespace tests
