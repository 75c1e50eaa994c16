/*
 * Keeps a mesh's vertices and indices in GL buffers and draws them once for each instance given. A
 * vertex array remembers which buffer and offset feed each shader input, so draw only binds it and
 * refills the instance buffer. upload has to come before draw, as it describes that layout and
 * sets the index count.
 */
#include "engine/render/gl/GeometryBuffer.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

struct Attribute {
    GLint count;
    GLenum type;
    size_t offset;
};

// In the order of the shader's locations.
constexpr Attribute kOfVertex[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)},
    {4, GL_BYTE, offsetof(Vertex, normal)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, traits)},
};
// The shader's mat3x4 takes a location for each of its three columns, so rows fills 4 to 6 and the
// colour follows at 7.
constexpr Attribute kOfInstance[] = {
    {4, GL_FLOAT, offsetof(Instance, rows)},
    {4, GL_FLOAT, offsetof(Instance, rows) + sizeof(Vec4)},
    {4, GL_FLOAT, offsetof(Instance, rows) + sizeof(Vec4) * 2},
    {4, GL_FLOAT, offsetof(Instance, color)},
    {3, GL_FLOAT, offsetof(Instance, tint)},
    {4, GL_UNSIGNED_BYTE, offsetof(Instance, traits)},
};

void describe(std::span<const Attribute> attributes, GLuint location, GLsizei stride,
              GLuint divisor) {
    for (const auto& [count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as one.
        const auto* start = reinterpret_cast<const void*>(offset);
        // Byte types are normalized: an unsigned 255 arrives in the shader as 1.0, and so does a
        // signed 127.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, start);
        glVertexAttribDivisor(location++, divisor);
    }
}

void fill(GLenum target, GlName& buffer, std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(target, buffer.get());
    glBufferData(target, GLsizeiptr(bytes.size()), bytes.data(), usage);
}

} // namespace

void GeometryBuffer::upload(const Geometry& geometry, bool isForOneDraw) {
    if (!isUploaded())
        describeLayout();
    // The index buffer's binding is stored in the bound vertex array, so this comes before the
    // fills.
    glBindVertexArray(layout_.get());
    const GLenum usage = isForOneDraw ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    fill(GL_ARRAY_BUFFER, vertices_, std::as_bytes(std::span(geometry.vertices)), usage);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices_, std::as_bytes(std::span(geometry.indices)), usage);
    indexCount_ = int(geometry.indices.size());
}

void GeometryBuffer::draw(std::span<const Instance> instances, TriangleRun run) {
    glBindVertexArray(layout_.get());
    fill(GL_ARRAY_BUFFER, instances_, std::as_bytes(instances), GL_STREAM_DRAW);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as one.
    const auto* first = reinterpret_cast<const void*>(run.first * sizeof(std::uint32_t));
    // A run with a count of 0 means the whole mesh. run.first counts indices of four bytes, so 300
    // starts at byte 1200.
    glDrawElementsInstanced(GL_TRIANGLES, run.count > 0 ? GLsizei(run.count) : indexCount_,
                            GL_UNSIGNED_INT, first, GLsizei(instances.size()));
}

void GeometryBuffer::describeLayout() {
    glBindVertexArray(layout_.get());
    // glVertexAttribPointer captures whichever array buffer is bound at that moment, so each
    // buffer is bound just before its attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    describe(kOfVertex, 0, sizeof(Vertex), 0);
    glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
    describe(kOfInstance, std::size(kOfVertex), sizeof(Instance), 1);
}

} // namespace engine
