#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlName.h"

#include <utility>
#include <vector>

namespace engine {

/// A pair of shaders, compiled on first use. The sources, without a version line, and the names of
/// uniforms are string literals: only their addresses are kept.
class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource)
        : vertexSource_(vertexSource), fragmentSource_(fragmentSource) {}

    /// Throws Error when a shader does not compile.
    void use();

    /// For the program in use.
    void set(const char* uniform, float value);
    void set(const char* uniform, Vec2 value);
    void set(const char* uniform, Vec3 value);
    void set(const char* uniform, Vec4 value);
    void set(const char* uniform, const Mat4& value);

private:
    void link();
    int locate(const char* uniform);

    const char* vertexSource_;
    const char* fragmentSource_;
    GlName name_{GlName::Kind::Program};
    std::vector<std::pair<const char*, int>> locations_;
};

} // namespace engine
