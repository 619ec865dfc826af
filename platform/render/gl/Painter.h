#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/TextureCache.h"

namespace platform::gl {

/// Issues the GL calls for a draw list.
class Painter {
public:
    Painter();
    Painter(const Painter&) = delete;
    ~Painter();

    /// Comes before the target is bound, because a texture may draw itself first.
    void UploadTextures(const DrawList& list);
    /// Covers the whole of the bound target.
    void Paint(const DrawList& list);

private:
    enum Buffer { kVertices, kIndices, kBufferCount };

    void UploadGeometry(const DrawList& list);
    void Apply(const DrawList::Batch& batch);

    GLuint plain_;
    GLuint textured_;
    GLuint patterned_;
    GLuint buffers_[kBufferCount];
    std::vector<std::uint32_t> indices_;
    TextureCache textures_;
};

} // namespace platform::gl
