/*
 * Tests single parts of the interface, mostly built by hand on a bare canvas: coin flights, pooled
 * effects, entrance animations, scale fitters and toggles. The coin counter and the levels bar are
 * taken from the running menu instead. Callbacks collect values in local lists or counters, and
 * scripted waits move the game on between checks, so many expected values follow from the
 * durations and delays set in the test.
 */
#include "content/ui/Kit.h"
#include "game/rewards/currency/CurrencyCounter.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/ui/result/RandomDanceController.h"
#include "game/ui/widgets/Effects.h"
#include "game/ui/widgets/VfxsObserver.h"
#include "game/ui/widgets/buttons/SettingButton.h"
#include "game/ui/widgets/hud/GuiPerfect.h"
#include "game/ui/widgets/hud/LevelsProgressBar.h"
#include "game/ui/widgets/motion/DynamicElement.h"
#include "game/ui/widgets/motion/FactorAnimation.h"
#include "game/ui/widgets/motion/ScaleFitter.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "tests/game/ui/MenusFixture.h"

namespace tests {
namespace {

using namespace content::kit;

class Widgets : public MenusFixture {
protected:
    void SetUp() override
    {
        // The levels bar test depends on this number: two levels are done and the third is
        // current.
        StartAtLevel(3);
        canvas = &Canvas::Attach(SceneObject::Create("Canvas"), {}).GetObject();
    }

    Ref<SceneObject> canvas;
};

TEST_F(Widgets, CoinsCarryTheirSharesAndTheLastOneTheRest)
{
    RectTransform& root = RectOf(AddNode(*canvas, "Coins"));
    auto& sender = root.GetObject().Add<rewards::CurrencyRewardSenderController>(
        {.rootTransform = &root, .startAnchor = &root, .targetAnchor = &root, .flight = {.coinsCount = 4}});
    std::vector<int> balances;
    GameStatistics::OnSoftCurrencyCountChanged.Subscribe(this, [&](int balance) { balances.push_back(balance); });

    sender.AddCurrency(100, {this, [&] { balances.push_back(-1); }});
    Play("wait 2");
    // Three of the four coins carry 100 / 3 = 33 each and the last one the remaining 1. The -1
    // marks the completion callback, which must come after the last payment.
    EXPECT_EQ(std::exchange(balances, {}), (std::vector{33, 66, 99, 100, -1}));

    sender.AddCurrency(2, {this, [&] { balances.push_back(-1); }});
    Play("wait 0.2");
    // Stopped in mid-flight, the sender pays the outstanding 2 in a single change, removes its
    // coins and does not run the completion callback.
    sender.Deinitialize();
    Play("wait 2");
    EXPECT_EQ(balances, std::vector{102});
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);
}

TEST_F(Widgets, ACoinCounterShowsTheBalanceAgainWhenSwitchedOff)
{
    rewards::CurrencyCounter* const counter = SceneObject::FindFirst<rewards::CurrencyCounter>();
    ASSERT_TRUE(counter);
    const Label& label = *counter->GetObject().GetInChildren<Label>();
    // Past the store's operations, so that no change is announced.
    Preferences::SetInt(GamePrefs::SoftCurrencyCount, 4321);
    EXPECT_NE(label.Text(), "4321");
    // Switching the counter off makes it read the stored balance again, even though it never heard
    // of a change.
    counter->SetEnabled(false);
    EXPECT_EQ(label.Text(), "4321");
}

TEST_F(Widgets, EffectsGoBackToThePoolAndTheObserverSkipsTheDead)
{
    const std::string key = "VFX_GUI_Gold_Collect";
    VfxsObserver& observer = VfxsObserver::Instance();
    // Starts from an empty observer, so that the counts below cover this test's effects alone.
    observer.Clear();
    int destroyed = 0;
    VfxHandler* const first = PlayEffectOn(key, canvas->GetTransform());
    first->OnDestroy = {this, [&](VfxHandler&) { ++destroyed; }};
    first->Initialize();
    EXPECT_EQ(observer.Count(), 1);
    // The effect lasts between two and four seconds, so it is checked once on each side of its
    // end.
    Play("wait 2");
    EXPECT_EQ(destroyed, 0);
    Play("wait 2");
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(observer.Count(), 0);

    // The same object comes back, which shows that the finished effect was pooled and not deleted.
    EXPECT_EQ(PlayEffectOn(key, canvas->GetTransform()), first);
    SceneObject& doomed = AddNode(*canvas, "Doomed");
    PlayEffectOn(key, doomed.GetTransform());
    // Takes the second effect down with its parent while the observer may still list it; Clear has
    // to pass over it and still put the first one away.
    doomed.DestroyImmediate();
    observer.Clear();
    Play("wait 0.05");
    EXPECT_FALSE(first->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Widgets, DynamicElementsEnterAfterTheirDelaysAndLandWhenDisabled)
{
    SceneObject& panel = AddNode(*canvas, "Panel");
    // Kept inactive while it is put together, so the entrance starts only when the sequence and
    // its delays are in place.
    panel.SetActive(false);
    SceneObject& object = AddNode(panel, "Element", Placement::Centered({10, 20}, {}));
    const TweenSettings timing{.duration = 0.4f, .ease = Ease::Linear};
    auto& element = object.Add<DynamicElement>(
        {{ScaleTweenSettings{timing, 0.5f}, FadeTweenSettings{timing, 0}, LocalMoveTweenSettings{timing, {10, 120}}}});
    // The common delay and the element's own add up: 0.2 + 0.1 = 0.3 seconds before it moves.
    panel.Add<DynamicElementsSequence>({.commonDelay = 0.2f, .dynamicElementDelays = {{&element, 0.1f}}});
    const Transform& transform = object.GetTransform();

    panel.SetActive(true);
    Play("wait 0.25");
    // At 0.25 seconds the delay is still running, but the element already waits at its starting
    // scale.
    EXPECT_EQ(transform.LocalScale().x, 0.5f);
    Play("wait 0.25");
    // At 0.5 seconds it is 0.2 into a 0.4 second move, so halfway: scale 0.5 to 1 gives 0.75, and
    // y from 120 to 20 gives 70.
    EXPECT_NEAR(transform.LocalScale().x, 0.75f, 0.03f);
    EXPECT_NEAR(transform.LocalPosition().y, 70, 5);
    EXPECT_FALSE(object.Get<CanvasGroup>()->IsInteractable());

    // Disabling in the middle of the entrance must put the element in its final state, or it would
    // stay half faded and out of reach.
    panel.SetActive(false);
    EXPECT_EQ(transform.LocalPosition().y, 20);
    EXPECT_EQ(object.Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_TRUE(object.Get<CanvasGroup>()->IsInteractable());

    panel.SetActive(true);
    Play("wait 1");
    // The replay applies the delay again, so 0.1 seconds later the element is back at its starting
    // scale.
    Input::PressKey(Key::P);
    Play("wait 0.1");
    EXPECT_EQ(transform.LocalScale().x, 0.5f);
}

TEST_F(Widgets, FittersOnlyShrinkAndFactorsRunEitherWay)
{
    // The elements measure 200 along the fitted axis: a room of 100 halves them, while a room of
    // 300 leaves them at 1 and does not enlarge them. The 999 on the other axis must have no
    // influence.
    for (const auto& [room, scale] : {std::pair(100.0f, 0.5f), {300.0f, 1.0f}}) {
        SceneObject& element = AddNode(AddNode(*canvas, "Room", {.size = {10, room}}), "Element", {.size = {999, 200}});
        element.Add<VerticalScaleFitter>();
        SceneObject& wide = AddNode(AddNode(*canvas, "Room", {.size = {room, 10}}), "Element", {.size = {200, 999}});
        wide.Add<HorizontalScaleFitter>();
        Play("wait 0.05");
        EXPECT_EQ(wide.GetTransform().LocalScale(), Vec3(scale, scale, 1));
        EXPECT_EQ(element.GetTransform().LocalScale(), Vec3(scale, scale, 1));
    }

    std::vector<float> values;
    const FactorAnimation animation{{.duration = 0.2f}, 2, 6};
    // The last argument runs the animation backwards, from 6 down to 2.
    animation.Play([&](float value) { values.push_back(value); }, this, {this, [&] { values.push_back(-1); }}, true);
    Play("wait 0.5");
    EXPECT_GT(values.front(), 5);
    // The final value is exactly 2, and completion, marked by -1, is reported after it.
    EXPECT_EQ(std::vector(values.end() - 2, values.end()), (std::vector<float>{2, -1}));
}

TEST_F(Widgets, ATabCanOnlyBeSwitchedOn)
{
    ToggleButton& tab = AddToggleButton(*canvas, "tab", {.size = {300, 150}}, {.text = "ON"}, {.text = "OFF"}, true);
    int changes = 0;
    tab.OnStateChanged.Subscribe(this, [&](ToggleButton&, bool) { ++changes; });
    // The second tap does not switch the tab off again; only the call below does.
    Play("tap tab; tap tab");
    EXPECT_TRUE(Shows("ON"));
    tab.SetIsActive(false);
    EXPECT_TRUE(Shows("OFF"));
    // The two taps and the call together raise the event just once.
    EXPECT_EQ(changes, 1);
}

TEST_F(Widgets, ASettingButtonFlipsItsViews)
{
    SceneObject& object = AddButton(*canvas, "setting", {.size = {300, 150}}, {}).button.GetObject();
    SceneObject& on = AddNode(object, "On");
    SceneObject& off = AddNode(object, "Off");
    object.Add<SwitchableSettingButton>({.onRoot = &on, .offRoot = &off});
    // Each value is the state expected before that round's tap: off at first, on after one tap,
    // off after two.
    for (const bool isOn : {false, true, false}) {
        EXPECT_EQ(on.IsActiveInHierarchy(), isOn);
        EXPECT_EQ(off.IsActiveInHierarchy(), !isOn);
        Play("tap setting");
    }
}

TEST_F(Widgets, TheLevelsBarMarksWhatIsDoneAndFitsItsRoom)
{
    using enum ProgressBarPoint::State;
    const auto* bar = SceneObject::FindFirst<LevelsProgressBar>();
    std::vector<ProgressBarPoint::State> states;
    for (const ProgressBarPoint* point : bar->Points())
        states.push_back(point->CurrentState());
    ASSERT_GE(states.size(), 4u);
    EXPECT_EQ(std::vector(states.begin(), states.begin() + 4), (std::vector{Complete, Complete, Current, Incomplete}));

    // The last point is brought into the bar's own space, since LocalRect is measured there.
    const Vec3 last = bar->GetTransform().InverseTransformPoint(bar->Points().back()->GetTransform().Position());
    EXPECT_TRUE(RectOf(*bar).LocalRect().Contains(last));
}

TEST(Dances, EachComesOnceBeforeAnyComesAgain)
{
    // The second round shows that the dances start over after all six have been used, again
    // without a repeat.
    for (int round = 0; round < 2; ++round) {
        std::set<DanceType> seen;
        for (int i = 0; i < RandomDanceController::DancesCount; ++i)
            seen.insert(RandomDanceController::PopRandomValue());
        EXPECT_EQ(seen.size(), 6u);
        EXPECT_FALSE(seen.contains(DanceType::None));
    }
}

} // namespace
} // namespace tests
