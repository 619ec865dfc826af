/*
 * Measures the stroke between a press and its release, and raises an event if it was fast and
 * level enough.
 */
#include "game/rewards/gallery/CollectionSwipeRecognizer.h"

#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"

namespace game::rewards {

void CollectionSwipeRecognizer::Initialize()
{
    // Forgets a press left from an earlier visit, so a lone release is ignored.
    lastTouchBeginPosition_.reset();
    Updater::Instance().Register(this);
}

void CollectionSwipeRecognizer::Deinitialize()
{
    Updater::Instance().Unregister(this);
}

void CollectionSwipeRecognizer::CustomUpdate(float)
{
    if (Input::WasPointerPressed()) {
        lastTouchBeginPosition_ = Input::PointerPosition();
        lastTouchBeginTime_ = Time::Now();
    }
    if (Input::WasPointerReleased() && lastTouchBeginPosition_)
        EndTouch(Input::PointerPosition());
}

void CollectionSwipeRecognizer::EndTouch(Vec2 position)
{
    const Vec2 stroke = position - *std::exchange(lastTouchBeginPosition_, std::nullopt);
    const float length = glm::length(stroke);
    const double seconds = (Time::Now() - lastTouchBeginTime_).TotalSeconds();
    // Zero length would break the division below. On a screen 1000 wide, 300 units in 0.5 s pass a
    // minimum of 0.5, as 0.3 exceeds 0.25.
    if (length == 0 || length / Screen::Size().x <= setup_.minSwipeSpeed * seconds)
        return;

    const float rightward = stroke.x / length;
    // A deviation of 0.1 gives 0.9, about 26 degrees either side of level.
    const float threshold = 1 - setup_.swipeDirectionMaxDeviation;
    if (rightward > threshold)
        OnRightSwipeRecognized.Raise();
    else if (-rightward > threshold)
        OnLeftSwipeRecognized.Raise();
}

} // namespace game::rewards
