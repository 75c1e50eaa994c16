#pragma once

#include "engine/core/Math.h"

class Driver;

/// A player's finger. Places are in pixels from the display's lower left corner.
void press(Driver& driver, engine::Vec2 place);
void drag(Driver& driver, engine::Vec2 from, engine::Vec2 to);
