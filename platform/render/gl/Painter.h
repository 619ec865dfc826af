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
    /// Covers `area` of the bound target, in pixels from its bottom-left corner (x, y, width, height), which the
    /// viewport must match.
    void Paint(const DrawList& list, const glm::ivec4& area);

private:
    enum Buffer { kVertices, kIndices, kBufferCount };

    void UploadGeometry(const DrawList& list);
    void Apply(const DrawList::Batch& batch, glm::ivec2 origin);

    GLuint plain_;
    GLuint textured_;
    GLuint patterned_;
    GLuint buffers_[kBufferCount];
    std::vector<std::uint32_t> indices_;
    TextureCache textures_;
};

} // namespace platform::gl
