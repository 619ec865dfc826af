#pragma once

namespace game::builder {

/// Runs the builder scene in one mode.
class IBuilderController {
public:
    virtual ~IBuilderController() = default;

    virtual void Initialize() = 0;
    /// Harmless for a mode that never started.
    virtual void Dispose() = 0;
    /// Switches the mode's camera off.
    virtual void Disable() = 0;
};

} // namespace game::builder
