#pragma once

#include "engine/scene/Object.h"

/// What a player could press and read at this moment: for tools and tests.
namespace engine {

struct ControlReport {
    Ref<Object> object;
    std::string name;
    std::string label; ///< The first text on it.
    Vec2 pixel{0}; ///< Where a press reaches it, from the lower left: its centre if that is free.
};

struct TextReport {
    Ref<Object> object;
    std::string text; ///< Without its tags.
    float fontSize;   ///< After shrinking.
    bool overflows;
    bool lacksGlyph;
};

/// From back to front, without those that are hidden, covered, locked or scrolled away.
std::vector<ControlReport> pressableControls();
/// From back to front. A text that shows through a dimming overlay counts.
std::vector<TextReport> readableTexts();

/// Scrolls every area above the object so that it shows.
void scrollIntoView(const Object& object);
/// The first control with that name or label which can be pressed, scrolled into view if need
/// be. Its `object` is empty when there is none.
ControlReport reachControl(std::string_view nameOrLabel);

} // namespace engine
