#include "platform/window/Window.h"

#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/gl/Device.h"
#include "platform/storage/DataNode.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/text/Font.h"
#include "platform/window/DisplayErrors.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Letterbox.h"
#include "platform/window/Pointers.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {
namespace {

constexpr int kIconSize = 128;

/// From the window's first frame until the game has shut down. An exit in that time is not the game's: the display
/// library ends the process so when its display goes away (the X server stopped, the session ended).
bool isLooping = false;

/// Runs before the drawing device's own exit handler, which would wait for ever on a display that is gone: the store
/// is saved as it stands and the process ends at once.
void EndWithTheDisplay()
{
    if (!isLooping)
        return;
    Log::Error("The display has gone away: saving the game as it stands, and ending");
    Preferences::Save();
    std::_Exit(EXIT_FAILURE);
}
/// How often a minimised window looks whether another thread asked to quit.
constexpr int kIdleWaitMs = 250;

void OpenInBrowser(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void SetIcon(SDL_Window* window, const std::string& path)
try {
    Image icon = Image::Load(path, Vec2(kIconSize));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
} catch (const AssetError& error) {
    Log::Warning(error.what());
}

gl::Device& OpenDevice(const std::string& title)
{
    const DisplayErrorGuard guard;
    return gl::Device::OpenOnDesktop(title);
}

bool HasDepth(const DrawList& list)
{
    return std::ranges::any_of(list.Passes(), [](const DrawList::Pass& pass) {
        return std::ranges::any_of(pass.batches, &DrawList::Batch::depthTest);
    });
}

/// The open window, from its first frame to the request to quit.
class Loop : public Trackable {
public:
    explicit Loop(gl::Device& device) : device_(device), window_(device.Window())
    {
        Engine::OnDraw.Subscribe(this, &Loop::Draw);
        Application::OnOpenUrl.Subscribe(&OpenInBrowser);
        Measure();
        // After the device's own, so that this one runs first.
        static const bool isRegistered = std::atexit(EndWithTheDisplay) == 0;
        (void)isRegistered;
    }

    void Run()
    {
        pacer_.Restart();
        while (!Application::IsQuitRequested()) {
            if (Engine::IsHidden())
                Idle();
            else
                RunFrame();
        }
    }

private:
    void Idle()
    {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, kIdleWaitMs))
            Handle(event);
        pacer_.Restart();
    }

    void RunFrame()
    {
        const float seconds = pacer_.WaitForFrame(Application::Display().targetFrameRate);
        // A picture that the driver has finished goes up now, on the beat; one that it has not waits for the drawing.
        device_.ShowIfFinished();
        Measure();
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        ApplyDisplaySettings();
        Engine::RunFrame(seconds);
    }

    void Draw()
    {
        list_.Clear();
        Graphics::CollectScreen(list_);
        list_.PostponeSlowTextures();
        // Smooth edges are a luxury, and the first thing to go on a machine that cannot hold the frame rate. The flat
        // pictures of start-up gain nothing by them, and show sooner without.
        // A software rasteriser pays for every sample as for a pixel, so it smooths only when asked to.
        hasShownDepth_ = hasShownDepth_ || HasDepth(list_);
        const bool canAffordSmoothing =
            Application::Display().antiAliasing > 0 || (!device_.IsSoftware() && !pacer_.IsStruggling());
        // The picture is finished while the next frame is worked out, and shown when that one is presented. The first
        // is shown at once, so that the window never waits for a second frame to show anything.
        device_.Present(list_, view_, hasShownDepth_ && canAffordSmoothing);
        if (!std::exchange(hasPresented_, true))
            device_.Show();
    }

    void Measure()
    {
        glm::ivec2 points;
        glm::ivec2 pixels;
        SDL_GetWindowSize(window_, &points.x, &points.y);
        SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
        points_ = glm::max(points, 1);
        pixels_ = pixels;
        view_ = Letterbox(pixels_);
        Screen::SetSize(RoundToInt(view_.width), RoundToInt(view_.height));
    }

    void ApplyDisplaySettings()
    {
        const DisplaySettings& display = Application::Display();
        if (std::exchange(verticalSync_, display.verticalSyncCount) != display.verticalSyncCount)
            SDL_GL_SetSwapInterval(display.verticalSyncCount);
        display.sleepTimeout < 0 ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    /// From fractions of the window, y down.
    Vec2 ToView(Vec2 fraction) const { return Vec2(fraction.x, 1 - fraction.y) * pixels_ - view_.Min(); }
    Vec2 MouseToView(int x, int y) const { return ToView((Vec2(x, y) + 0.5f) / points_); }

    void Handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_APP_LOWMEMORY:
            return Application::OnLowMemory.Raise();
        case SDL_WINDOWEVENT:
            return Handle(event.window);
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
                Input::PressKey(Key::Back);
            return;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_p)
                Input::PressKey(Key::P);
            return;
        case SDL_MOUSEMOTION:
            return pointers_.Move(Pointers::kMouse, MouseToView(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return Handle(event.button);
        case SDL_FINGERDOWN:
            return pointers_.Press(event.tfinger.fingerId, ToView({event.tfinger.x, event.tfinger.y}));
        case SDL_FINGERMOTION:
            return pointers_.Move(event.tfinger.fingerId, ToView({event.tfinger.x, event.tfinger.y}));
        case SDL_FINGERUP:
            return pointers_.Lift(event.tfinger.fingerId, ToView({event.tfinger.x, event.tfinger.y}));
        }
    }

    void Handle(const SDL_MouseButtonEvent& event)
    {
        if (event.button == SDL_BUTTON_RIGHT && event.state == SDL_PRESSED)
            Input::PressKey(Key::RightMouseButton);
        if (event.button != SDL_BUTTON_LEFT)
            return;
        if (event.state == SDL_PRESSED)
            pointers_.Press(Pointers::kMouse, MouseToView(event.x, event.y));
        else
            pointers_.Lift(Pointers::kMouse, MouseToView(event.x, event.y));
    }

    void Handle(const SDL_WindowEvent& event)
    {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return pointers_.CancelAll();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            pointers_.CancelAll();
            return Engine::SetHidden(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return Engine::SetHidden(false);
        }
    }

    gl::Device& device_;
    SDL_Window* window_;
    FramePacer pacer_;
    Pointers pointers_;
    DrawList list_;
    /// The window's size as the desktop counts it, and in pixels.
    Vec2 points_;
    Vec2 pixels_;
    Rect view_;
    int verticalSync_ = -1;
    bool hasShownDepth_ = false;
    bool hasPresented_ = false;
};

} // namespace

int Window::Run(const Setup& setup, const std::function<void()>& start)
{
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    int status = EXIT_SUCCESS;
    std::string failure;
    try {
        gl::Device& device = OpenDevice(setup.title);
        // Nothing can be played without text, so a broken typeface ends the run here.
        for (const FontWeight weight : {FontWeight::SemiBold, FontWeight::ExtraBold})
            Font::Get(weight);
        if (!setup.icon.empty())
            SetIcon(device.Window(), setup.icon);
        SDL_StopTextInput();
        SDL_SetWindowMinimumSize(device.Window(), 180, 320);
        SDL_ShowWindow(device.Window());
        AudioOutput::OpenDevice();
        Loop loop(device);
        isLooping = true;
        start();
        loop.Run();
    } catch (const std::exception& error) {
        failure = fmt::format("{} cannot run. {}", setup.title, error.what());
        fmt::print(stderr, "{}\n", failure);
        status = EXIT_FAILURE;
    }
    Engine::Shutdown();
    isLooping = false;
    // Once the display is let go of, so that the notice opens one of its own.
    if (!failure.empty())
        ShowNotice(setup.title, failure);
    return status;
}

} // namespace platform
