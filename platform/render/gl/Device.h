#pragma once

#include "platform/render/DrawList.h"

#include <memory>

struct SDL_Window;

namespace platform::gl {

/// The OpenGL ES 3 context, with the SDL window that it belongs to. There is at most one; it closes with the engine.
class Device {
public:
    /// Opens the device on a portrait window that suits the desktop, which starts hidden. Throws a `GraphicsError`.
    static Device& OpenOnDesktop(const std::string& title);
    /// The open device; without one, opens one that needs no display. Throws a `GraphicsError`.
    static Device& Current();
    static void Close();

    ~Device();

    SDL_Window* Window() const { return context_.window; }

    Image RenderImage(const DrawList& list, int width, int height);
    /// Shows the list in `view`, a rectangle of the window in pixels, with bars around it.
    void Present(const DrawList& list, const Rect& view, bool smoothEdges);

private:
    /// Owns SDL's video system, the window and the GL context.
    struct Context {
        Context(const std::string& title, bool onDesktop);
        Context(const Context&) = delete;
        ~Context();
        void Release();

        SDL_Window* window = nullptr;
        void* gl = nullptr;
    };
    struct Objects;

    Device(const std::string& title, bool onDesktop);
    static Device& Open(const std::string& title, bool onDesktop);

    Context context_;
    std::unique_ptr<Objects> objects_;
};

} // namespace platform::gl
