/*
 * Drives the game through its interface: it waits for screens, popups and buttons, taps buttons,
 * and describes what is showing. Buttons are found by object name among those pressable at that
 * moment, and a tap goes through Input as a finger at the button's centre, so the game handles it
 * like real touch. The "next" command builds on this with a loop that keeps pressing the way
 * forward until the start screen is at rest. That loop also leaves an unfinished level, using the
 * "state" and "dig" commands of the same session.
 */
#include "framework/core/services/Services.h"
#include "game/level/LevelBase.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/UiManager.h"
#include "game/ui/widgets/buttons/RewardedVideoButton.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Interface.h"
#include "platform/ui/RectTransform.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/level/LevelPlayer.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <nlohmann/json.hpp>

using namespace platform;
using framework::core::Services;
using game::ui::UiPopupType;
using game::ui::UiScreenType;

namespace tools {
namespace {

constexpr float kDefaultPatience = 60;
// In seconds of pauses between attempts; the frames that the taps themselves take are not counted.
constexpr float kPatienceOfNext = 180;

/// Null until start-up has made it.
game::ui::IUiManager* FindUi()
{
    return Services::GetService<game::ui::IUiManager>();
}

// None stands for the time before the UI manager exists, so callers can compare the result without
// a check of their own.
UiScreenType ActiveScreen()
{
    const auto* ui = FindUi();
    return ui ? ui->ScreenManager().TypeOf(ui->ScreenManager().ActiveItem()) : UiScreenType::None;
}

// Works for the screen manager and the popup manager alike. An item that has not been used yet is
// missing from the map and counts as not shown.
template <class Manager, class Type>
bool IsFullyShown(const Manager& manager, Type type)
{
    const auto item = manager.UsedItems().find(type);
    return item != manager.UsedItems().end() && item->second->IsFullyShown();
}

template <class Type>
Type ParseName(const std::string& name)
{
    const std::optional<Type> type = ParseEnum<Type>(name);
    if (!type)
        throw CommandError(fmt::format("there is no screen or popup {}", name));
    return *type;
}

/// Those that a finger could press now, from back to front.
std::vector<Button*> ButtonsNamed(std::string_view name)
{
    std::vector<Button*> buttons = Interface::PressableButtons();
    std::erase_if(buttons, [name](const Button* button) { return button->Name() != name; });
    return buttons;
}

// The press and the lift each get a frame, so that the game sees the finger down before it sees it
// gone. The centre is worked out once, before the first frame: the press may move or destroy the
// button, and `button` must not be used after that.
void Tap(Session& session, const Button& button)
{
    const Vec2 center = Interface::ScreenCenterOf(RectOf(button));
    Input::PressFinger(0, center);
    session.RunFrame();
    Input::LiftFinger(0, center);
    session.RunFrame();
}

bool IsAtRestOnStartScreen()
{
    // The screen being fully shown is not enough, since something may still cover it; a pressable
    // settings button shows that the player could act. FindUi comes first because the manager may
    // still be null.
    return FindUi() && IsFullyShown(FindUi()->ScreenManager(), UiScreenType::Start) &&
           !ButtonsNamed("settingsButton").empty();
}

/// The button of a player who wants only the next level; null while there is nothing to do but wait.
Button* WayOn()
{
    // The list is in order of preference: if "continueButton" and "closeButton" can both be
    // pressed, the first is returned. Among buttons of one name, the last is the one in front.
    for (const char* name :
         {"acceptButton", "adCloseButton", "continueButton", "mansionButton", "rewardButton", "buildButton",
          "skinButton", "skipButton", "freeOpenButton", "noThanksButton", "closeButton"})
        if (const auto buttons = ButtonsNamed(name); !buttons.empty())
            return buttons.back();

    // These two screens offer no way out until something else has been pressed.
    if (ActiveScreen() == UiScreenType::Fail || ActiveScreen() == UiScreenType::MultipleChests)
        for (Button* button : Interface::PressableButtons())
            if (button->GetObject().GetInParent<game::ui::UiScreen>() &&
                !button->GetObject().GetInParent<game::ui::RewardedVideoButton>())
                return button;
    // The caller takes null as a reason to wait or, after long enough in a level, to leave it.
    return nullptr;
}

/// A shop level cannot be restarted, but any way down leads out of it.
void LeaveLevel(Session& session)
{
    if (const auto restart = ButtonsNamed("restartButton"); !restart.empty())
        return Tap(session, *restart.back());
    // Do throws if the description fails. An empty list means that there is nobody to dig under
    // yet, and the caller comes back after its next pause.
    const JsonValue prisoners = session.Do("state")["prisoners"];
    if (prisoners.empty())
        return;
    // The stroke starts at the first prisoner's position and runs down and slightly left: from (2,
    // 5) it goes to (1.5, 3) in 0.4 s.
    const Vec2 feet(prisoners[0]["x"].get<float>(), prisoners[0]["y"].get<float>());
    // This fails while the camera is still on its way, and is then simply tried again.
    session.Run(fmt::format("dig 0.4 {} {} {} {}", feet.x, feet.y, feet.x - 0.5f, feet.y - 2));
}

// Each pass presses one button or tries to leave the level, then lets the game run for 0.1 s,
// which is 6 frames. If the start screen is already at rest, nothing is pressed and no frame runs.
// Before launch there is no UI yet, so the first pause is what starts the game.
void GoOnToStartScreen(Session& session)
{
    constexpr float kPause = 0.1f;
    // Long enough for a level that is already decided to end by itself.
    constexpr float kPatienceWithALevel = 10;
    float inLevel = 0;
    for (float waited = 0; !IsAtRestOnStartScreen(); waited += kPause) {
        if (waited > kPatienceOfNext)
            throw CommandError(fmt::format("found no way on from the screen {}", ActiveScreen()));
        // Counts only an unbroken stay on the game screen; any other screen sets it back to 0.
        // Once it is past the limit, each pass without a button to press tries again to leave.
        inLevel = ActiveScreen() == UiScreenType::Game ? inLevel + kPause : 0;
        if (const Button* button = WayOn())
            Tap(session, *button);
        else if (inLevel > kPatienceWithALevel)
            LeaveLevel(session);
        session.RunSeconds(kPause);
    }
}

// "level" and "prisoners" are filled in even without a level, as null and an empty list, so
// LeaveLevel can read the list without checking. "view" appears only when the level has a group of
// characters.
void DescribeLevel(JsonValue& answer)
{
    const game::level::LevelBase* const level = FindLevel();
    answer["level"] = level ? JsonValue(level->Name()) : JsonValue();
    answer["prisoners"] = JsonValue::array();
    if (!level || !level->CharactersGroup())
        return;
    // The ground under the screen's bottom-left and top-right corners.
    const Vec2 bottomLeft = ToWorld({0, 0});
    const Vec2 topRight = ToWorld(Screen::Size());
    answer["view"] = {bottomLeft.x, bottomLeft.y, topRight.x, topRight.y};
    for (const game::level::BaseCharacter* prisoner : level->CharactersGroup()->Characters()) {
        const Vec3 position = prisoner->GetTransform().Position();
        answer["prisoners"].push_back({{"x", position.x}, {"y", position.y}});
    }
}

void DescribeState(JsonValue& answer)
{
    answer["screen"] = EnumName(ActiveScreen());
    answer["popups"] = JsonValue::array();
    if (const auto* ui = FindUi())
        for (const game::ui::UiPopup* popup : ui->PopupManager().ActiveItems())
            answer["popups"].push_back(EnumName(ui->PopupManager().TypeOf(popup)));
    const auto* game = Services::GetService<game::shell::IGameManager>();
    // Before the game manager exists the game counts as not paused.
    answer["paused"] = game && game->IsGamePaused();
    DescribeLevel(answer);
    answer["texts"] = Interface::VisibleTexts();
    answer["objects"] = Scenes::ObjectCount();
}

} // namespace

/// Screens, popups and buttons, as a player sees and presses them.
void AddInterfaceCommands(Session& session)
{
    session.AddCommand("until screen", [&](Arguments& arguments, JsonValue&) {
        const auto type = ParseName<UiScreenType>(arguments.Word());
        // The manager is looked up again on each check, because start-up may create it while this
        // command is waiting.
        session.RunUntil([type] { return FindUi() && IsFullyShown(FindUi()->ScreenManager(), type); },
                         arguments.NumberOr(kDefaultPatience), fmt::format("the screen {}", type));
    });
    session.AddCommand("until popup", [&](Arguments& arguments, JsonValue&) {
        const auto type = ParseName<UiPopupType>(arguments.Word());
        session.RunUntil([type] { return FindUi() && IsFullyShown(FindUi()->PopupManager(), type); },
                         arguments.NumberOr(kDefaultPatience), fmt::format("the popup {}", type));
    });
    session.AddCommand("until button", [&](Arguments& arguments, JsonValue&) {
        const std::string name = arguments.Word();
        session.RunUntil([&] { return !ButtonsNamed(name).empty(); }, arguments.NumberOr(kDefaultPatience),
                         "the button " + name);
    });
    session.AddCommand("buttons", [](Arguments&, JsonValue& answer) {
        // Set before the loop so that a screen without buttons answers with an empty list and not
        // with a missing field.
        answer["buttons"] = JsonValue::array();
        for (const Button* button : Interface::PressableButtons()) {
            const Vec2 center = Interface::ScreenCenterOf(RectOf(*button));
            answer["buttons"].push_back(
                {{"name", button->Name()}, {"x", RoundToInt(center.x)}, {"y", RoundToInt(center.y)}});
        }
    });
    session.AddCommand("tap", [&](Arguments& arguments, JsonValue&) {
        const std::string name = arguments.Word();
        const std::vector<Button*> buttons = ButtonsNamed(name);
        // Picks among buttons of the same name, counted from the back: with three of them, 0 is
        // the rearmost and 2 the one in front. With no such button even 0 is out of range, so the
        // check below covers that case as well.
        const int index = RoundToInt(arguments.NumberOr(0));
        if (index < 0 || index >= std::ssize(buttons))
            throw CommandError(fmt::format("the button {} is absent, covered or switched off", name));
        Tap(session, *buttons[index]);
    });
    session.AddCommand("next", [&](Arguments&, JsonValue&) { GoOnToStartScreen(session); });
    session.AddCommand("state", [](Arguments&, JsonValue& answer) { DescribeState(answer); });
    session.AddCommand("expect text", [](Arguments& arguments, JsonValue&) {
        // The words are joined by single blanks, so a text with a line break or double blank can
        // be matched only by a part without it. The search is case-sensitive and accepts any part
        // of a text.
        const std::string wanted = arguments.Rest();
        const auto hasIt = [&](const std::string& text) { return text.find(wanted) != std::string::npos; };
        if (std::ranges::none_of(Interface::VisibleTexts(), hasIt))
            throw CommandError(fmt::format("no text on the screen says \"{}\"", wanted));
    });
}

} // namespace tools
