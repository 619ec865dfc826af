#include "platform/render/gl/Device.h"

#include "platform/engine/Engine.h"
#include "platform/render/Graphics.h"
#include "platform/render/gl/Painter.h"
#include "platform/render/gl/Target.h"

#include <SDL.h>

namespace platform::gl {
namespace {

constexpr Color kLetterbox = Color::Hex(0x1d1830);
constexpr int kPreferredHeight = 960;
/// Left free on a small desktop for the window's title bar.
constexpr int kDecorationHeight = 48;
/// Of the window that only carries the context.
constexpr int kUnseenHeight = 64;

std::unique_ptr<Device> openDevice;

/// SDL falls back on drivers that show nothing, which is only wanted when the player asked for one.
bool HasFallenBackOnNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

int FirstHeight()
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h == kPreferredHeight)
        return kPreferredHeight;
    const int room = desktop.h - kDecorationHeight;
    // X11 counts a dense display in pixels, where the preferred size would be a miniature.
    return room < kPreferredHeight ? room : room / kPreferredHeight * kPreferredHeight;
}

/// Wayland's library complains on standard error when it is tried outside a session that could have it.
void SkipHopelessWayland()
{
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("WAYLAND_SOCKET"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

/// The drivers that rasterise on the processor, where every sample costs as much as a pixel.
bool IsRasterisedInSoftware()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array<std::string_view, 3>{"llvmpipe", "softpipe", "Software Rasterizer"},
                               [&](std::string_view software) { return renderer.find(software) != renderer.npos; });
}

/// Paints the letterbox's bars: whatever of the window lies outside `area`.
void ClearOutside(const glm::ivec4& area, glm::ivec2 window, Color bars)
{
    glEnable(GL_SCISSOR_TEST);
    glClearColor(bars.r, bars.g, bars.b, 1);
    const auto clear = [](int x, int y, int width, int height) {
        if (width <= 0 || height <= 0)
            return;
        glScissor(x, y, width, height);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    const int right = area.x + area.z;
    const int top = area.y + area.w;
    clear(0, 0, area.x, window.y);
    clear(right, 0, window.x - right, window.y);
    clear(area.x, 0, area.z, area.y);
    clear(area.x, top, area.z, window.y - top);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

struct Device::Objects {
    Painter painter;
    Target screen;
    Target picture;
    /// Passed once the driver has finished the picture that was presented last.
    GLsync finished = nullptr;

    void ForgetFinished()
    {
        if (finished)
            glDeleteSync(std::exchange(finished, nullptr));
    }
};

Device::Context::Context(const std::string& title, bool onDesktop)
{
    if (onDesktop) {
        SkipHopelessWayland();
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (onDesktop && HasFallenBackOnNoDisplay())) {
        Release();
        throw GraphicsError("There is no display to open a window on.");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window is drawn into directly unless edges are smoothed, which needs a picture of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, onDesktop ? 24 : 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A Wayland compositor places a window by the size it was made with, so that has to be the real one.
    const int height = onDesktop ? FirstHeight() : kUnseenHeight;
    window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height, flags);
    gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        const std::string reason = SDL_GetError();
        Release();
        throw GraphicsError(fmt::format("The graphics driver does not offer OpenGL ES 3 ({}).", reason));
    }
    // Without a desktop there is nothing to give back, so the driver is held for the rest of the process. Unloading it
    // strands its caches, which a leak checker then lays at our door.
    if (!onDesktop && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        SDL_GL_LoadLibrary(nullptr);
}

Device::Context::~Context()
{
    Release();
}

void Device::Context::Release()
{
    if (gl)
        SDL_GL_DeleteContext(gl);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Device::Device(const std::string& title, bool onDesktop)
    : context_(title, onDesktop), objects_(std::make_unique<Objects>()), isSoftware_(IsRasterisedInSoftware())
{}

Device::~Device()
{
    objects_->ForgetFinished();
}

Device& Device::Open(const std::string& title, bool onDesktop)
{
    Close();
    openDevice.reset(new Device(title, onDesktop));
    Engine::OnShutdown.Subscribe(&Device::Close);
    // The driver's own exit handlers exist by now, so this one runs before them.
    std::atexit(Close);
    return *openDevice;
}

Device& Device::OpenOnDesktop(const std::string& title)
{
    return Open(title, true);
}

Device& Device::Current()
{
    return openDevice ? *openDevice : Open("", false);
}

void Device::Close()
{
    openDevice.reset();
}

Image Device::RenderImage(const DrawList& list, int width, int height)
{
    objects_->painter.UploadTextures(list);
    objects_->picture.Begin(width, height, true);
    objects_->painter.Paint(list, {0, 0, width, height});
    return objects_->picture.Read();
}

void Device::Present(const DrawList& list, const Rect& view, bool smoothEdges)
{
    Show();
    objects_->painter.UploadTextures(list);
    const glm::ivec4 area(RoundToInt(view.x), RoundToInt(view.y), RoundToInt(view.width), RoundToInt(view.height));
    glm::ivec2 window;
    SDL_GL_GetDrawableSize(context_.window, &window.x, &window.y);
    if (smoothEdges) {
        objects_->screen.Begin(area.z, area.w, true);
        objects_->painter.Paint(list, {0, 0, area.z, area.w});
        objects_->screen.CopyToWindow(area.x, area.y);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(area.x, area.y, area.z, area.w);
        objects_->painter.Paint(list, area);
    }
    ClearOutside(area, window, kLetterbox);
    // The driver starts on the picture now, and finishes it while the next frame is worked out.
    objects_->ForgetFinished();
    objects_->finished = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    hasUnshownFrame_ = true;
}

void Device::Show()
{
    if (!std::exchange(hasUnshownFrame_, false))
        return;
    objects_->ForgetFinished();
    SDL_GL_SwapWindow(context_.window);
    OnShown.Raise();
}

void Device::ShowIfFinished()
{
    if (hasUnshownFrame_ && objects_->finished && glClientWaitSync(objects_->finished, 0, 0) != GL_TIMEOUT_EXPIRED)
        Show();
}

} // namespace platform::gl
