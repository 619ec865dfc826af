#include "framework/core/debug/CustomGUI.h"

#include "framework/core/build/BuildInfo.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/ImmediateGui.h"

namespace framework::core {

bool CustomGUI::IsDevicePlatform()
{
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

void CustomGUI::OnCreate()
{
    SingletonBehaviour::OnCreate();
    if (BuildInfo::IsDebugBuild()) {
        ResetTaps();
    } else {
        SetEnabled(false);
        Destroy();
    }
}

void CustomGUI::OnEnable()
{
    ImmediateGui::OnPass.Subscribe(this, [] {
        if (needShowDebugGui_)
            OnDebugGUI.Raise();
    });
}

void CustomGUI::OnDisable()
{
    ImmediateGui::OnPass.UnsubscribeAll(this);
}

void CustomGUI::OnUpdate()
{
    RecordTap();

    const bool isSwitchHeld = IsSimultaneousTouchesSwitchAvailable() || IsRightMouseButtonSwitchAvailable() ||
                              IsMultipleClicksSwitchAvailable();
    if (isSwitchHeld && !needShowDebugSwitch_) {
        needShowDebugGui_ = !needShowDebugGui_;
        ResetTaps();
    }
    needShowDebugSwitch_ = isSwitchHeld;

    if (needShowDebugGui_ && setup_.shouldStopTouches)
        Input::ClearFrame();
}

bool CustomGUI::IsSimultaneousTouchesSwitchAvailable()
{
    return IsDevicePlatform() && Input::Touches().size() == 4;
}

bool CustomGUI::IsRightMouseButtonSwitchAvailable()
{
    return !IsDevicePlatform() && Input::WasKeyPressed(Key::RightMouseButton);
}

bool CustomGUI::IsMultipleClicksSwitchAvailable() const
{
    return std::ranges::min(clickTimes_) >= Time::RealTimeSinceStartup() - setup_.secondsForClicks;
}

void CustomGUI::RecordTap()
{
    const Vec2 min = setup_.clicksRectMinRelativePosition * Screen::Size();
    const Vec2 max = setup_.clicksRectMaxRelativePosition * Screen::Size();
    const Vec2 tap = Input::PointerPosition();
    if (!Input::WasPointerPressed() || tap.x < min.x || tap.x > max.x || tap.y < min.y || tap.y > max.y)
        return;
    clickTimes_[clickTimesIndex_] = Time::RealTimeSinceStartup();
    clickTimesIndex_ = (clickTimesIndex_ + 1) % clickTimes_.size();
}

void CustomGUI::ResetTaps()
{
    clickTimes_.assign(std::max(setup_.clicksCount, 1), std::numeric_limits<double>::lowest());
}

} // namespace framework::core
