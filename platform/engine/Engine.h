#pragma once

#include "platform/core/Event.h"

namespace platform {

/// The frame loop and the application's life, with or without a display. The engine's services are process-wide and
/// start on first use; Engine.cpp lists the order in which a frame calls them.
class Engine {
public:
    /// Raised where a frame is drawn. The window subscribes; without one, nothing is drawn.
    static inline Event<> OnDraw;
    /// Raised at shutdown once the scene is gone and the workers are drained, for services to let go of their state.
    static inline Event<> OnShutdown;

    /// Runs one frame that stands for `seconds` of real time. Does nothing while hidden or after shutdown.
    static void RunFrame(float seconds);

    /// Minimising: hidden, then the pause hooks. Restoring: the resume hooks, then visible.
    static void SetHidden(bool hidden);
    static bool IsHidden();

    /// Hidden, pause and quit hooks; then destroys the scene, drains the workers and lets the services go. The
    /// preferences are saved once more if a quit hook saved them. Idempotent.
    static void Shutdown();
    static bool IsShuttingDown();

private:
    static void RunFixedSteps();
};

} // namespace platform
