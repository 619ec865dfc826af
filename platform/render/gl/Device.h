#pragma once

#include "platform/core/Event.h"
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

    /// Whether the driver rasterises on the processor.
    bool IsSoftware() const { return isSoftware_; }

    Image RenderImage(const DrawList& list, int width, int height);
    /// Paints the list in `view`, a rectangle of the window in pixels, with bars around it. The picture appears with
    /// the next call, or with `Show`: until then the driver works on it while the caller goes on.
    void Present(const DrawList& list, const Rect& view, bool smoothEdges);
    /// Shows the picture that was presented last, once it is finished.
    void Show();
    /// Shows the picture that was presented last if the driver has finished it already. Called as a frame begins, this
    /// shows pictures at the even beat of the frames whenever the driver keeps up.
    void ShowIfFinished();

    /// Raised as each picture goes to the window.
    static inline Event<> OnShown;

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
    bool isSoftware_;
    bool hasUnshownFrame_ = false;
};

} // namespace platform::gl
