/*
 * Drains SDL's event queue once per call of pumpEvents and turns each event into calls on the
 * world, its Input or its Gestures. Keys with a meaning of their own go to Input, while arrows and
 * the space bar become whole gestures. Pointer positions pass through toDisplay, so the rest of
 * the game sees them relative to the letterboxed picture with y running up. The display's size is
 * refreshed after the queue is empty.
 */
#include "platform/desktop/WindowEvents.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"
#include "platform/desktop/Gestures.h"

#include <SDL.h>

namespace desktop {
namespace {

using namespace engine;
using Kind = PointerEvent::Kind;

/// From the window's own coordinates, which need not be pixels, to the display's.
Vec2 toDisplay(const Window& window, int x, int y) {
    Pixels points;
    SDL_GetWindowSize(window.handle(), &points.x, &points.y);
    const Pixels pixels = window.sizeInPixels();
    // On a high-density screen a window of 800 by 600 points may have 1600 by 1200 pixels, a scale
    // of 2. A click at y = 100 is then (600 - 100) * 2 = 1000 pixels above the bottom edge, before
    // the letterbox's origin is taken off. The lower bound of 1 avoids dividing by zero.
    const Vec2 scale = Vec2(pixels) / Vec2(glm::max(points, 1));
    return Vec2(x, points.y - y) * scale - Vec2(letterbox(pixels).origin);
}

std::optional<Key> keyOf(SDL_Keycode code) {
    // SDL's letter codes are consecutive, so SDLK_c lands two after 'A', on 'C'.
    if (code >= SDLK_a && code <= SDLK_z)
        return letterKey(char('A' + code - SDLK_a));
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
        return Key::Back;
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        return Key::Enter;
    return code == SDLK_BACKSPACE ? std::optional(Key::Backspace) : std::nullopt;
}

void makeGesture(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Direction> kArrows{{SDLK_LEFT, Direction::left},
                                                          {SDLK_RIGHT, Direction::right},
                                                          {SDLK_UP, Direction::up},
                                                          {SDLK_DOWN, Direction::down}};
    if (const auto arrow = kArrows.find(code); arrow != kArrows.end())
        service<Gestures>().swipe(arrow->second);
    else if (code == SDLK_SPACE)
        service<Gestures>().doubleTap();
}

void handleKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    const std::optional<Key> key = keyOf(event.keysym.sym);
    // A held Backspace goes on deleting; repeats of other keys, arrows included, stop here.
    if (event.repeat && key != Key::Backspace)
        return;
    if (key)
        service<Input>().pushKey(*key, isDown);
    else if (isDown)
        makeGesture(event.keysym.sym);
}

void handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        world().setFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The cancel ends a press in progress at the pointer's last place, and is queued before
        // the world loses focus.
        service<Input>().push({Kind::Cancel, service<Input>().pointer()});
        world().setFocus(false);
    }
}

void handle(const Window& window, const SDL_Event& event) {
    auto& input = service<Input>();
    switch (event.type) {
    case SDL_QUIT:
        return world().quit();
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event.key);
    // Typed text comes separately from the key events, so one press of a letter can yield both a
    // key and text.
    case SDL_TEXTINPUT:
        return input.pushText(event.text.text);
    case SDL_MOUSEWHEEL:
        return input.pushWheel(event.wheel.preciseY);
    case SDL_MOUSEMOTION:
        return input.push({Kind::Move, toDisplay(window, event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.push({event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                        toDisplay(window, event.button.x, event.button.y)});
        return;
    default:
        return;
    }
}

bool isInput(const SDL_Event& event) {
    // The repeat field belongs to key events, so the type is checked first. A key held down counts
    // once, and its release not at all.
    if (event.type == SDL_KEYDOWN)
        return event.key.repeat == 0;
    return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
           event.type == SDL_MOUSEBUTTONUP;
}

} // namespace

int pumpEvents(const Window& window) {
    int inputs = 0;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(window, event);
        inputs += isInput(event);
    }
    // A window shrunk to nothing still gives a display of at least 1 by 1.
    service<Display>().size = glm::max(letterbox(window.sizeInPixels()).size, 1);
    return inputs;
}

} // namespace desktop
