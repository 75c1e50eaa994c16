#pragma once

#include "engine/render/Picture.h"

#include <string>

struct SDL_Window;

namespace engine {

/// The window and its graphics context; one exists at a time. Its events are the platform's.
class Window {
public:
    struct Offscreen {};

    /// A resizable window. Throws Error, with a line fit to show, when there is no display.
    Window(const std::string& title, Pixels size);
    /// A context alone, which needs no display.
    explicit Window(Offscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static bool exists() { return exists_; }

    Pixels sizeInPixels() const;
    /// Whether the processor does the open context's drawing, so that every sample is dear.
    static bool isSoftware() { return isSoftware_; }
    SDL_Window* handle() const { return window_; }

    void present();

private:
    void open(const std::string& title, Pixels size, unsigned flags);
    [[noreturn]] void fail(std::string_view problem);
    void close();

    static inline bool exists_ = false;
    static inline bool isSoftware_ = false;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
