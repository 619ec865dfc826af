/*
 * Gives each accepted pointer a finger number and passes its moves and lift on under that number.
 * A pointer whose press was refused has no entry, so its later moves and lifts do nothing.
 */
#include "platform/window/Pointers.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

Vec2 OnScreen(Vec2 position)
{
    // Stays half a pixel short of the far edges: at a width of 1080, x reaches 1079.5 at most.
    return glm::clamp(position, Vec2(0), Screen::Size() - 0.5f);
}

} // namespace

void Pointers::Press(Id pointer, Vec2 position)
{
    if (fingers_.contains(pointer) || !Screen::SafeArea().Contains(position))
        return;
    int finger = 0;
    // Finds the lowest free number: with fingers 0 and 2 down, the next is 1.
    while (std::ranges::any_of(fingers_, [&](const auto& down) { return down.second == finger; }))
        ++finger;
    fingers_[pointer] = finger;
    Input::PressFinger(finger, position);
}

void Pointers::Move(Id pointer, Vec2 position)
{
    if (const auto down = fingers_.find(pointer); down != fingers_.end())
        Input::MoveFinger(down->second, OnScreen(position));
}

void Pointers::Lift(Id pointer, Vec2 position)
{
    if (const auto down = fingers_.extract(pointer))
        Input::LiftFinger(down.mapped(), OnScreen(position));
}

void Pointers::CancelAll()
{
    fingers_.clear();
    Input::CancelFingers();
}

} // namespace platform
