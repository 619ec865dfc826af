/*
 * Drives the engine through a fixed order of stages each frame, and through hiding and shutdown.
 * Input comes before game code, and tweens and animators before late updates, cameras, layout and
 * drawing, so each stage works on what the earlier ones left. Two flags, hidden and shutting down,
 * stop further frames.
 */
#include "platform/engine/Engine.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/camera/CameraDirector.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/scene/SceneLoop.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"

namespace platform {
namespace {

bool isHidden = false;
bool isShuttingDown = false;

} // namespace

void Engine::RunFrame(float seconds)
{
    // The clock is not advanced either, so hidden time never enters the frame times.
    if (isHidden || isShuttingDown)
        return;
    SceneLoop& scene = SceneLoop::Instance();

    // Input.
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    Guarded(Interface::RoutePointers);

    // The game's own code.
    scene.RunStartHooks();
    RunFixedSteps();
    scene.RunUpdates();
    Routines::Run(Routines::Phase::Update);
    Tasks::Pump();

    // Tweens.
    Tweens::Update();

    // Animators.
    Animator::UpdateAll();
    ClipPlayer::UpdateAll();

    // What follows the final poses.
    Physics2D::BeginSmoothing(Time::StepFraction());
    scene.RunLateUpdates();

    // Camera rigs and particles.
    CameraDirector::UpdateAll();
    ParticleSystem::UpdateAll();

    // Layout.
    Guarded(Interface::LayOut);

    // The picture, and the end of the frame.
    Guarded([] { OnDraw.Raise(); });
    // Late updates, cameras and drawing all lie between the two smoothing calls; end-of-frame
    // routines must run after this one.
    Physics2D::EndSmoothing();
    Routines::Run(Routines::Phase::EndOfFrame);
    scene.EndFrame();
}

void Engine::RunFixedSteps()
{
    // With nothing owed before, a 0.04 s frame at scale 1 runs two steps and leaves about 0.0067
    // s, a step fraction of 0.4. Let the loop run until false: that last call also makes
    // `DeltaTime` return the frame's length again.
    while (Time::NextFixedStep()) {
        SceneLoop::Instance().RunFixedUpdates();
        Tweens::FixedUpdate();

        // Physics and contacts.
        Guarded([] { Physics2D::Step(Time::kFixedStep); });
        // Guarded apart from the 2D step, so that a failure there does not cost this one.
        Guarded([] { Physics3D::Step(Time::kFixedStep); });

        // Routines that wait for a step.
        Routines::Run(Routines::Phase::FixedStep);
    }
}

void Engine::SetHidden(bool hidden)
{
    // The flag changes before any hook runs, so a repeated or nested call with the same value does
    // nothing.
    if (std::exchange(isHidden, hidden) == hidden)
        return;
    if (hidden) {
        Input::CancelFingers();
        Guarded([] { Application::OnVisibilityChanged.Raise(false); });
    }
    SceneLoop::Instance().RunPauseHooks(hidden);
    if (!hidden)
        Guarded([] { Application::OnVisibilityChanged.Raise(true); });
}

bool Engine::IsHidden()
{
    return isHidden;
}

void Engine::Shutdown()
{
    // Set first, so a hook that calls this again returns at once.
    if (std::exchange(isShuttingDown, true))
        return;
    SceneLoop& scene = SceneLoop::Instance();
    // Pause hooks run before quit hooks, unless the application was already hidden.
    SetHidden(true);
    // Counted after the pause hooks, so only saves made by the quit hooks matter below.
    const int savesBeforeQuit = Preferences::SaveCount();
    scene.RunQuitHooks();
    const bool gameSaved = Preferences::SaveCount() != savesBeforeQuit;

    scene.DestroyEverything();
    Routines::StopAll();
    Tweens::KillAll();
    Tasks::Shutdown();
    Guarded([] { OnShutdown.RaiseOnce(); });
    Resources::Clear();
    // A second pass, for objects that entered the scene during the steps since the first.
    scene.DestroyEverything();

    // Disable and destroy hooks write preferences too, after the game's own last save.
    if (gameSaved)
        Preferences::Save();
}

bool Engine::IsShuttingDown()
{
    return isShuttingDown;
}

} // namespace platform
