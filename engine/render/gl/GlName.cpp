/*
 * Creates and deletes GL objects lazily through a table of function pairs indexed by kind,
 * stamping each name with the context era it was made in.
 */
#include "engine/render/gl/GlName.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

struct Lifecycle {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

/// In the order of GlName::Kind.
const Lifecycle kLifecycles[] = {
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
};

} // namespace

unsigned GlName::get() {
    if (!exists()) {
        kLifecycles[int(kind_)].create(1, &name_);
        era_ = currentEra_;
    }
    return name_;
}

void GlName::release() {
    // A name from a closed context is only dropped, since a newer context may have given the same
    // number to another object.
    if (exists())
        kLifecycles[int(kind_)].destroy(1, &name_);
    name_ = 0;
}

} // namespace engine
