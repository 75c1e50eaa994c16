/*
 * Sorts triangles into batches of equal state and draws each batch with one call. trianglesFor()
 * fills the batches during the frame; draw() joins them into one vertex buffer, sets each one's
 * shader, texture, scissor and blending, and leaves the collection empty. The batches keep their
 * vectors from frame to frame, so their memory is used again.
 */
#include "engine/ui/paint/Batcher.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Geometry.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Pixels count from the bottom left: on a display 800 wide, x 200 becomes -0.5.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec4 cornerIn;
layout(location = 4) in vec2 settingsIn;
uniform vec2 displaySize;
out vec2 uv;
out vec4 color;
out vec4 corner;
flat out vec2 settings;
void main() {
    uv = uvIn;
    color = colorIn;
    corner = cornerIn;
    settings = settingsIn;
    gl_Position = vec4(pixel / displaySize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFlatShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

constexpr const char* kPictureShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

// Coverage falls from one to nothing over one unit across the rounded edge. With corners beginning
// at (42, 12) and a radius of 8, the place (45, 16) is 5 from the corner's centre and fully
// covered, while (48, 20) is 10 from it and gets nothing. Scaling alpha along with the colour
// keeps the result premultiplied.
constexpr const char* kStyledShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
in vec4 corner;
flat in vec2 settings;
out vec4 result;
void main() {
    vec4 texel = texture(picture, uv);
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), settings.y);
    float outside = length(max(abs(corner.xy) - corner.zw, 0.0)) - settings.x;
    result = texel * color * clamp(0.5 - outside, 0.0, 1.0);
})";

// A slope of 8 with an offset of -3.5 puts the edge at alpha 0.5 and full ink at 0.5625. A larger
// offset moves the edge outwards.
constexpr const char* kGlyphShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec2 settings;
out vec4 result;
void main() {
    result = color * clamp(texture(picture, uv).a * settings.x + settings.y, 0.0, 1.0);
})";

void describeAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as one.
    const auto* start = reinterpret_cast<const void*>(offset);
    // Colour bytes are normalised, so 255 reaches the shader as 1; floats pass as they are.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Batcher::Vertex), start);
}

} // namespace

Batcher::Batcher()
    : programs_{{{kVertexShader, kFlatShader},
                 {kVertexShader, kPictureShader},
                 {kVertexShader, kStyledShader},
                 {kVertexShader, kGlyphShader}}} {}

std::vector<Batcher::Vertex>& Batcher::trianglesFor(const State& state, const Rect& bounds) {
    // Paint may join an earlier batch as long as it slips under nothing that it touches.
    for (size_t i = count_; i-- > 0;) {
        // The search runs from the newest batch back. Equal state is tested before overlap because
        // triangles within a batch keep their order.
        Batch& batch = batches_[i];
        if (batch.state == state) {
            batch.bounds = joined(batch.bounds, bounds);
            return batch.vertices;
        }
        if (hasArea(intersection(batch.bounds, bounds)))
            break;
    }
    // Growing the vector moves the batches, so a list returned earlier must not be used after
    // another call.
    if (count_ == batches_.size())
        batches_.emplace_back();
    Batch& batch = batches_[count_++];
    batch.state = state;
    batch.bounds = bounds;
    batch.vertices.clear();
    return batch.vertices;
}

void Batcher::draw(Vec2 displaySize, FrameStats& stats) {
    if (count_ == 0)
        return;
    upload();
    glEnable(GL_SCISSOR_TEST);
    GLint first = 0;
    // The span takes the old count while the member drops to zero, ready for the next frame.
    for (const Batch& batch : std::span(batches_).first(std::exchange(count_, 0))) {
        const auto count = GLsizei(batch.vertices.size());
        apply(batch.state, displaySize);
        glDrawArrays(GL_TRIANGLES, first, count);
        stats.countDraw(count / 3);
        first += count;
    }
    glBindVertexArray(0);
}

void Batcher::upload() {
    staging_.clear();
    for (const Batch& batch : std::span(batches_).first(count_))
        staging_.insert(staging_.end(), batch.vertices.begin(), batch.vertices.end());
    // The vertex array records the attribute pointers, and each pointer refers to the buffer bound
    // at that moment, so both are bound first.
    glBindVertexArray(layout_.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(staging_).size_bytes()), staging_.data(),
                 GL_STREAM_DRAW);
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, pixel));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(3, 4, GL_FLOAT, offsetof(Vertex, corner));
    describeAttribute(4, 2, GL_FLOAT, offsetof(Vertex, settings));
}

void Batcher::apply(const State& state, Vec2 displaySize) {
    ShaderProgram& program = programs_[size_t(state.brush)];
    program.use();
    program.set("displaySize", displaySize);
    if (state.texture)
        state.texture->bind();
    // Both edges are rounded, not the size, so that neighbouring scissors meet: 10.4 to 20.6
    // becomes 10 to 21.
    const Pixels from = glm::round(state.scissor.min);
    const Pixels size = Pixels(glm::round(state.scissor.max)) - from;
    glScissor(from.x, from.y, size.x, size.y);
    state.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

} // namespace engine
