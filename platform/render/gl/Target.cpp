/*
 * Holds a picture off screen, to be read back as an image or copied to the window. `Begin` comes
 * first: it binds the buffers for drawing and allocates them again only when the size or the
 * multisampling changes. `Read` and `CopyToWindow` then go through `BindFinishedPicture`, which
 * merges the samples into a second framebuffer if there are several per pixel.
 */
#include "platform/render/gl/Target.h"

#include "platform/render/Graphics.h"

namespace platform::gl {
namespace {

/// Every OpenGL ES 3 driver offers this many.
constexpr int kSamples = 4;

// Divides the colour by its alpha: (51, 0, 0, 51) becomes (255, 0, 0, 51). Zero alpha would divide
// by zero, and full alpha changes nothing.
Color32 Unpremultiplied(Color32 pixel)
{
    if (pixel.a == 0 || pixel.a == 255)
        return pixel;
    const Color color = pixel.ToColor();
    return Color32::From(color.Shaded(1 / color.a));
}

} // namespace

Target::Target()
{
    glGenFramebuffers(kFramebufferCount, framebuffers_);
    glGenRenderbuffers(kRenderbufferCount, renderbuffers_);
}

Target::~Target()
{
    glDeleteFramebuffers(kFramebufferCount, framebuffers_);
    glDeleteRenderbuffers(kRenderbufferCount, renderbuffers_);
}

void Target::Allocate()
{
    const auto attach = [&](Framebuffer target, GLenum attachment, Renderbuffer buffer, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[buffer]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[target]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffers_[buffer]);
    };
    const int samples = multisampled_ ? kSamples : 0;
    // Comes before the drawn framebuffer, which has to be the one left bound for the completeness
    // check below.
    attach(kResolved, GL_COLOR_ATTACHMENT0, kResolvedColor, GL_RGBA8, 0);
    attach(kDrawn, GL_COLOR_ATTACHMENT0, kColor, GL_RGBA8, samples);
    attach(kDrawn, GL_DEPTH_ATTACHMENT, kDepth, GL_DEPTH_COMPONENT24, samples);
    if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // A width of 0 marks the buffers as unusable, so the next `Begin` allocates again even for
        // the same size.
        const int width = std::exchange(width_, 0);
        throw GraphicsError(fmt::format("The graphics driver cannot draw a picture of {} x {}.", width, height_));
    }
}

void Target::Begin(int width, int height, bool multisampled)
{
    if (width_ == 0 || width != width_ || height != height_ || multisampled != multisampled_) {
        width_ = width;
        height_ = height;
        multisampled_ = multisampled;
        // Forgets any error that is not about these buffers.
        glGetError();
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[kDrawn]);
    glViewport(0, 0, width_, height_);
}

void Target::BindFinishedPicture()
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers_[kDrawn]);
    if (!multisampled_)
        return;
    // ES 3 can neither read multisampled pixels directly nor blit them to a shifted place, so they
    // are resolved at the same size and position first.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers_[kResolved]);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers_[kResolved]);
}

Image Target::Read()
{
    BindFinishedPicture();
    Image image(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL counts rows from the bottom.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + width_, &image.At(0, height_ - 1 - y));
    std::ranges::transform(image.pixels, image.pixels.begin(), Unpremultiplied);
    return image;
}

// Copies pixel for pixel; (x, y) is where the picture's bottom-left corner lands in the window.
void Target::CopyToWindow(int x, int y)
{
    BindFinishedPicture();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, x, y, x + width_, y + height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace platform::gl
