/*
 * Opens SDL's video, a window and an OpenGL ES 3.0 context, in that order, and takes them down in
 * reverse. Both constructors go through open(), and a failure at any step goes through fail(),
 * which cleans up and throws. The static flags tell the rest of the engine whether a context is
 * open and whether the processor draws for it.
 */
#include "engine/render/Window.h"

#include "engine/core/Error.h"
#include "engine/core/MutedConsole.h"
#include "engine/render/gl/GlName.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace engine {
namespace {

constexpr Pixels kSmallestSize{180, 320};

/// SDL falls back on a driver that shows nothing, which is fine only when asked for.
bool isBlind() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint that names a driver means that a blind one was asked for.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

bool connectToDisplay() {
    const MutedConsole muted;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !isBlind();
}

} // namespace

Window::Window(const std::string& title, Pixels size) {
    if (!connectToDisplay())
        fail("there is no display to open a window on");
    open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
}

Window::Window(Offscreen) {
    // The override outranks a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise catch the interrupt and termination signals and turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail(fmt::format("drawing without a display does not work: {}", SDL_GetError()));
    open("", kSmallestSize, SDL_WINDOW_HIDDEN);
}

Window::~Window() {
    close();
}

void Window::open(const std::string& title, Pixels size, unsigned flags) {
    // SDL reads these attributes when it creates the window and the context, so they must come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window needs no depth of its own: frames are drawn in a RenderTarget and only copied
    // here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y, flags | SDL_WINDOW_OPENGL);
    // A missing window leaves the context null too, so one check covers both failures.
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        fail(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    // The game paces its own frames, whatever the monitor's rate.
    SDL_GL_SetSwapInterval(0);
    // The context must be current for this, as SDL makes it on creation.
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    isSoftware_ = device.starts_with("llvmpipe") || device.starts_with("softpipe");
    exists_ = true;
}

void Window::fail(std::string_view problem) {
    // A constructor that throws runs no destructor, so what was opened so far is closed here.
    close();
    throw Error("{}", problem);
}

void Window::close() {
    // GL names end with their context, so they are forgotten before it goes. The checks below let
    // this run on a window that was only partly opened.
    GlName::forgetAll();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    exists_ = false;
    isSoftware_ = false;
}

Pixels Window::sizeInPixels() const {
    Pixels size;
    // On a dense display this is larger than the window's size in screen units.
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

} // namespace engine
