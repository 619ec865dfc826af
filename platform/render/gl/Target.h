#pragma once

#include "platform/render/Image.h"

#include <GLES3/gl3.h>

namespace platform::gl {

/// Off-screen colour and depth buffers, kept from one picture to the next while the size stays the same.
class Target {
public:
    Target();
    Target(const Target&) = delete;
    ~Target();

    /// Directs drawing here. Throws a `GraphicsError` for a size that the driver refuses.
    void Begin(int width, int height, bool multisampled);
    Image Read();
    /// To the window's pixel (x, y) from the bottom-left, where it replaces what was there.
    void CopyToWindow(int x, int y);

private:
    enum Framebuffer { kDrawn, kResolved, kFramebufferCount };
    enum Renderbuffer { kColor, kDepth, kResolvedColor, kRenderbufferCount };

    void Allocate();
    void BindFinishedPicture();

    GLuint framebuffers_[kFramebufferCount];
    GLuint renderbuffers_[kRenderbufferCount];
    int width_ = 0;
    int height_ = 0;
    bool multisampled_ = false;
};

} // namespace platform::gl
