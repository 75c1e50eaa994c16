/*
 * Compiles and links a pair of shaders on first use, and again if the context has been replaced,
 * then sets uniforms by name through a small cache of locations. use comes before set, because
 * glUniform calls act on the current program.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/core/Error.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kLongestLog = 2048;

void attach(GLuint program, GLenum stage, const char* source) {
    // The version has to open the source, so it goes in as a first string that GL joins to the
    // second.
    const char* const parts[] = {"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    char log[kLongestLog] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes away with the program, so this can
    // come before the check that throws.
    glDeleteShader(shader);
    if (!isCompiled)
        throw Error("a shader does not compile: {}", log);
}

} // namespace

void ShaderProgram::use() {
    if (!name_.exists())
        link();
    glUseProgram(name_.get());
}

void ShaderProgram::link() {
    // Locations belong to the program they were asked of, and a new one may number them
    // differently.
    locations_.clear();
    attach(name_.get(), GL_VERTEX_SHADER, vertexSource_);
    attach(name_.get(), GL_FRAGMENT_SHADER, fragmentSource_);
    glLinkProgram(name_.get());
    GLint isLinked = 0;
    char log[kLongestLog] = "";
    glGetProgramiv(name_.get(), GL_LINK_STATUS, &isLinked);
    glGetProgramInfoLog(name_.get(), kLongestLog, nullptr, log);
    if (!isLinked)
        throw Error("two shaders do not link: {}", log);
}

int ShaderProgram::locate(const char* uniform) {
    // Compares addresses, not text. The same name at a second address merely gets a second entry
    // with the same location.
    for (const auto& [name, location] : locations_)
        if (name == uniform)
            return location;
    return locations_.emplace_back(uniform, glGetUniformLocation(name_.get(), uniform)).second;
}

void ShaderProgram::set(const char* uniform, float value) {
    glUniform1f(locate(uniform), value);
}

void ShaderProgram::set(const char* uniform, Vec2 value) {
    glUniform2fv(locate(uniform), 1, &value.x);
}

void ShaderProgram::set(const char* uniform, Vec3 value) {
    glUniform3fv(locate(uniform), 1, &value.x);
}

void ShaderProgram::set(const char* uniform, Vec4 value) {
    glUniform4fv(locate(uniform), 1, &value.x);
}

void ShaderProgram::set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

} // namespace engine
