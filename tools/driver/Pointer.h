#pragma once

#include "engine/core/Math.h"

#include <string_view>

class Driver;

/// A player's finger. Places are in pixels from the display's lower left corner.
void press(Driver& driver, engine::Vec2 place);
void drag(Driver& driver, engine::Vec2 from, engine::Vec2 to);

/// Presses the control with that name or label, giving it a moment to slide or fade in. Throws
/// Error when it stays hidden or covered.
void tap(Driver& driver, std::string_view nameOrLabel);
