/*
 * Turns a draw list into GL calls with three programs: for plain colour, for textures and for
 * patterns. `UploadTextures` has to run first, because `Apply` merely binds what it finds in the
 * cache. `Paint` then sends the geometry of all passes at once and walks the batches in order,
 * setting the state each one needs. The buffer bindings, vertex layout and blend function are set
 * in the constructor alone, and painting relies on them staying in place.
 */
#include "platform/render/gl/Painter.h"

#include "platform/render/Graphics.h"

#include <cstddef>

namespace platform::gl {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main()
{
    gl_Position = position;
    uv = vertexUv;
    color = vertexColor;
})";

/// Multisampling shades an edge pixel at its centre, which may lie outside the triangle; hence the clamp.
constexpr std::string_view kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 uv;
in vec4 color;
out vec4 result;
void main()
{{
    result = clamp(color, 0.0, 1.0) * {};
}})";

// `factor` is the GLSL expression that multiplies the vertex colour; it fills the single pair of
// braces in the fragment shader.
GLuint MakeProgram(std::string_view factor)
{
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader, which lives on while the program holds it.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, fmt::format(kFragmentShader, factor).c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also fails the link, so this one check covers both stages.
    if (!linked)
        throw GraphicsError("The graphics driver cannot compile OpenGL ES 3 shaders.");
    return program;
}

void Switch(GLenum feature, bool on)
{
    on ? glEnable(feature) : glDisable(feature);
}

/// Within `area`, the part of the target that shows the picture.
void ClearTo(std::optional<Color> background, bool clearDepth, const glm::ivec4& area)
{
    // Clearing ignores the viewport but obeys the scissor, which keeps it off the rest of the
    // target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.z, area.w);
    // Clearing obeys the depth mask too, and a blended batch may have left it off.
    glDepthMask(GL_TRUE);
    if (background) {
        const Color color = background->Shaded(background->a);
        glClearColor(color.r, color.g, color.b, color.a);
    }
    if (background || clearDepth)
        glClear((background ? GL_COLOR_BUFFER_BIT : 0) | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

// Blended batches are hidden by nearer surfaces but leave no depth themselves, so they cannot hide
// what is drawn behind them later.
bool WritesDepth(const DrawList::Batch& batch)
{
    return batch.depthTest && !batch.blended;
}

const void* ByteOffset(size_t offset)
{
    return reinterpret_cast<const void*>(offset);
}

} // namespace

// In a pattern, a texel of 128 leaves the vertex colour as it is, 0 turns it black and 255 almost
// doubles it; the texture's alpha is ignored.
Painter::Painter()
    : plain_(MakeProgram("1.0")), textured_(MakeProgram("texture(image, uv)")),
      patterned_(MakeProgram("vec4(texture(image, uv).rgb * (255.0 / 128.0), 1.0)"))
{
    using Vertex = DrawList::Vertex;
    glGenBuffers(kBufferCount, buffers_);
    // The attribute pointers below record the buffer bound here, so the binding has to come before
    // them.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[kVertices]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[kIndices]);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), ByteOffset(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2})
        glEnableVertexAttribArray(attribute);
    // Expects colours already multiplied by their alpha. One with zero alpha is simply added to
    // the picture.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Painter::~Painter()
{
    glDeleteBuffers(kBufferCount, buffers_);
    for (const GLuint program : {plain_, textured_, patterned_})
        glDeleteProgram(program);
}

void Painter::UploadTextures(const DrawList& list)
{
    textures_.DropDead();
    for (const DrawList::Pass& pass : list.Passes())
        for (const DrawList::Batch& batch : pass.batches)
            if (batch.texture)
                textures_.Upload(*batch.texture, batch.isPattern);
}

// Joins the indices in the order in which `Paint` walks the batches, so that its running offset
// finds each batch. They count from the start of the list's one vertex array.
void Painter::UploadGeometry(const DrawList& list)
{
    indices_.clear();
    for (const DrawList::Pass& pass : list.Passes())
        for (const DrawList::Batch& batch : pass.batches)
            indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
    glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices()).size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices_).size_bytes(), indices_.data(), GL_STREAM_DRAW);
}

void Painter::Apply(const DrawList::Batch& batch, glm::ivec2 origin)
{
    glUseProgram(!batch.texture ? plain_ : batch.isPattern ? patterned_ : textured_);
    if (batch.texture)
        textures_.Bind(*batch.texture);
    Switch(GL_BLEND, batch.blended);
    Switch(GL_DEPTH_TEST, batch.depthTest);
    glDepthMask(WritesDepth(batch));
    Switch(GL_SCISSOR_TEST, batch.clip.has_value());
    if (batch.clip) {
        // Rounds the edges rather than the size, so neighbouring clips meet without a gap: 10.4 to
        // 20.6 becomes 10 to 21, 11 pixels wide. GL rejects a negative size, hence the lower limit
        // of 0.
        const glm::ivec2 min = glm::round(batch.clip->Min());
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(batch.clip->Max())) - min, 0);
        glScissor(origin.x + min.x, origin.y + min.y, size.x, size.y);
    }
}

void Painter::Paint(const DrawList& list, const glm::ivec4& area)
{
    UploadGeometry(list);
    const std::vector<DrawList::Pass>& passes = list.Passes();
    // Without a background in the first pass, the target's former contents would show through. An
    // empty list still clears the area.
    if (passes.empty() || !passes.front().background)
        ClearTo(Color::Clear(), false, area);

    // Starts true because the depth buffer may hold an earlier picture.
    bool isDepthUsed = true;
    size_t first = 0;
    for (const DrawList::Pass& pass : passes) {
        // Clears depth only for a pass that tests it, and only if something may have been written
        // since the last clear. After a pass whose depth-tested batches are all blended, the
        // buffer is still fresh and the next pass skips the clear.
        const bool clearDepth = isDepthUsed && std::ranges::any_of(pass.batches, &DrawList::Batch::depthTest);
        ClearTo(pass.background, clearDepth, area);
        isDepthUsed = (isDepthUsed && !clearDepth) || std::ranges::any_of(pass.batches, WritesDepth);
        for (const DrawList::Batch& batch : pass.batches) {
            Apply(batch, {area.x, area.y});
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                           ByteOffset(first * sizeof(std::uint32_t)));
            first += batch.indices.size();
        }
    }
    // A scissor left on would also cut the blits in `Target`.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace platform::gl
