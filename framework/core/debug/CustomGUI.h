#pragma once

#include "framework/core/singletons/SingletonBehaviour.h"

namespace framework::core {

/// Opens and closes a tester's overlay: by four fingers on a phone, the right mouse button elsewhere, or a burst of
/// taps in one region of the screen. Outside debug builds it removes itself.
class CustomGUI final : public SingletonBehaviour<CustomGUI> {
public:
    struct Setup {
        /// Hides all input from the game while the overlay is open.
        bool shouldStopTouches = false;
        int clicksCount = 5;
        float secondsForClicks = 2;
        /// The corners of the region, as shares of the screen.
        Vec2 clicksRectMinRelativePosition{0};
        Vec2 clicksRectMaxRelativePosition{0};
    };

    /// Raised in every pass of `ImmediateGui` while the overlay is open.
    static inline Event<> OnDebugGUI;

    explicit CustomGUI(Setup setup) : setup_(setup) {}

    static bool IsDevicePlatform();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    static bool IsSimultaneousTouchesSwitchAvailable();
    static bool IsRightMouseButtonSwitchAvailable();
    bool IsMultipleClicksSwitchAvailable() const;
    void RecordTap();
    void ResetTaps();

    static inline bool needShowDebugGui_ = false;
    static inline bool needShowDebugSwitch_ = false;

    Setup setup_;
    std::vector<double> clickTimes_;
    std::size_t clickTimesIndex_ = 0;
};

} // namespace framework::core
