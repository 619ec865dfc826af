/*
 * Plays the game at random for a given time, to reach states that a planned test would not. Play
 * repeats an action and a pause; an action sends finger reports or changes visibility or the
 * network, and the session's frames let the game react. Choices come from one generator seeded
 * from the session's seed, so the order and number of draws matter: an added draw changes
 * everything that follows it.
 */
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"
#include "platform/ui/RectTransform.h"
#include "tools/playtest/Session.h"

using namespace platform;

namespace tools {
namespace {

/// A careless player. It has dice of its own, so the game's do not depend on how it decides.
class Monkey {
public:
    explicit Monkey(Session& session) : session_(session), random_(session.Options().seed ^ 0x6d6f6e6b6579) {}

    /// Leaves the game visible, untouched and with the network as it was.
    void Play(float seconds)
    {
        const bool wasOnline = Application::IsOnline();
        // The time is checked only between actions, so play can overrun by the last action and its
        // pause.
        const double end = Time::RealTimeSinceStartup() + seconds;
        while (Time::RealTimeSinceStartup() < end) {
            Act();
            // One pause in five may last up to 90 frames, 1.5 s, which gives animations a chance
            // to finish; the others last at most 15.
            Pause(random_.Value() < 0.2f ? 90 : 15);
        }
        Application::SetOnline(wasOnline);
        session_.RunFrame();
    }

private:
    void Act()
    {
        // The limits below are cumulative and must stay in rising order. Of 100 rolls, 40 are
        // taps, 12 double taps, 10 two-finger taps, 26 strokes, 6 strokes with a finger held, 3
        // hide the game and 3 set the network.
        const int roll = random_.Range(0, 100);
        if (roll < 40)
            Tap(Target());
        else if (roll < 52)
            DoubleTap(Target());
        else if (roll < 62)
            TapWithTwoFingers();
        else if (roll < 88)
            Stroke();
        else if (roll < 94)
            StrokeWhileHoldingAnotherFinger();
        else if (roll < 97)
            HideAndShow();
        else
            Application::SetOnline(random_.Value() < 0.75f);
    }

    void Pause(int mostFrames)
    {
        // The upper end of Range is exclusive, hence the + 1: Pause(3) runs 1, 2 or 3 frames.
        for (int frames = random_.Range(1, mostFrames + 1); frames > 0; --frames)
            session_.RunFrame();
    }

    Vec2 Anywhere() { return Screen::Size() * Vec2{random_.Value(), random_.Value()}; }

    /// Mostly a button, or it would seldom get anywhere.
    Vec2 Target()
    {
        const std::vector<Button*> buttons = Interface::PressableButtons();
        if (buttons.empty() || random_.Value() < 0.3f)
            return Anywhere();
        return Interface::ScreenCenterOf(RectOf(*buttons[random_.Range(0, static_cast<int>(buttons.size()))]));
    }

    void Tap(Vec2 point)
    {
        Input::PressFinger(0, point);
        Pause(3);
        Input::LiftFinger(0, point);
        session_.RunFrame();
    }

    void DoubleTap(Vec2 point)
    {
        Tap(point);
        Tap(point);
    }

    void TapWithTwoFingers()
    {
        // Both points are chosen before the first press, so each finger lifts where it came down
        // even if the buttons have changed.
        const Vec2 points[] = {Target(), Target()};
        for (const auto report : {Input::PressFinger, Input::LiftFinger}) {
            report(0, points[0]);
            // Half the time the second finger follows a frame later; otherwise both reports fall
            // in the same frame.
            if (random_.Value() < 0.5f)
                session_.RunFrame();
            report(1, points[1]);
            Pause(3);
        }
    }

    /// Downwards on the whole, as one digs.
    void Stroke()
    {
        Vec2 point = Anywhere();
        Input::PressFinger(0, point);
        for (int legs = random_.Range(1, 4); legs > 0; --legs) {
            // Taking 0.4 from y leaves it between -1.4 and 0.6. On a screen 540 wide the scale is
            // 18, so a frame moves the finger by up to 25.2 pixels down but at most 10.8 up.
            const Vec2 step = (random_.InsideUnitCircle() - Vec2(0, 0.4f)) * (Screen::Size().x / 30);
            for (int frames = random_.Range(5, 30); frames > 0; --frames) {
                session_.RunFrame();
                // Keeps the finger on the screen: on 540 by 960 the largest point is (539, 959).
                point = glm::clamp(point + step, Vec2(0), Screen::Size() - 1.0f);
                Input::MoveFinger(0, point);
            }
        }
        Input::LiftFinger(0, point);
        session_.RunFrame();
    }

    void StrokeWhileHoldingAnotherFinger()
    {
        const Vec2 held = Target();
        // Finger 1, because Stroke uses finger 0.
        Input::PressFinger(1, held);
        Stroke();
        Input::LiftFinger(1, held);
    }

    /// Now and then with a finger still down, and for long enough that timers run out.
    void HideAndShow()
    {
        if (random_.Value() < 0.3f) {
            Input::PressFinger(0, Target());
            session_.RunFrame();
        }
        Engine::SetHidden(true);
        // The exponent is uniform, so short and long absences are equally likely on a doubling
        // scale: from 1 s up to 2^17 s, about 36 hours. No frame runs in between, so the game
        // meets the whole gap at once.
        Time::SkipWallClock(TimeSpan::FromSeconds(std::exp2(random_.Range(0.0f, 17.0f))));
        Engine::SetHidden(false);
    }

    Session& session_;
    RandomGenerator random_;
};

} // namespace

void AddMonkeyCommands(Session& session)
{
    // The monkey lives in the stored function, and its dice roll on from one command to the next;
    // a second "monkey" does not repeat the first.
    session.AddCommand("monkey", [monkey = Monkey(session)](Arguments& arguments, JsonValue&) mutable {
        monkey.Play(arguments.Number());
    });
}

} // namespace tools
