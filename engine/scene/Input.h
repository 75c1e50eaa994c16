#pragma once

#include "engine/core/Math.h"

#include <bitset>
#include <string>
#include <vector>

namespace engine {

/// The part of the window that the game fills.
struct Display {
    Vec2 size{540, 960}; ///< In pixels.
};

/// Letters are letterKey('A') to letterKey('Z').
enum class Key : unsigned char { Back, Enter, Backspace };

/// The key of a capital letter.
constexpr Key letterKey(char capital) {
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): letters follow the named keys.
    return Key(capital);
}

struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind;
    Vec2 position; ///< In pixels from the display's lower left corner.
    /// Part of a swipe or double tap made with the keyboard: for gestures, never for buttons.
    bool isFromKeys = false;
};

/// The player's input. The platform pushes it at any time; it shows in the next frame.
class Input {
public:
    void push(const PointerEvent& event) { next_.pointerEvents.push_back(event); }
    void pushKey(Key key, bool isDown) {
        (isDown ? next_.pressed : next_.released).set(size_t(key));
    }
    void pushText(std::string_view text) { next_.text += text; }
    void pushWheel(float notchesUp) { next_.wheel += notchesUp; }

    bool wasPressed(Key key) const { return now_.pressed[size_t(key)]; }
    bool wasReleased(Key key) const { return now_.released[size_t(key)] && !taken_[size_t(key)]; }
    /// Whether the key went down. If so, nobody else hears of that press, nor of its release.
    bool takePress(Key key);
    const std::string& typedText() const { return now_.text; }
    float wheel() const { return now_.wheel; }

    /// While an event is being handled, these two describe that event.
    Vec2 pointer() const { return pointer_; }
    bool isPointerDown() const { return isPointerDown_; }

    /// Hands out this frame's pointer events, in order. For the UI alone.
    template <class Handle>
    void dispatchPointerEvents(Handle&& handle) {
        for (const PointerEvent& event : now_.pointerEvents) {
            follow(event);
            handle(event);
        }
    }

    void beginFrame();

private:
    struct Batch {
        std::vector<PointerEvent> pointerEvents;
        std::bitset<256> pressed;
        std::bitset<256> released;
        std::string text;
        float wheel = 0;
    };

    void follow(const PointerEvent& event);

    Batch now_;
    Batch next_;
    std::bitset<256> taken_; ///< Keys whose release is still to come.
    Vec2 pointer_{0};
    bool isPointerDown_ = false;
};

} // namespace engine
