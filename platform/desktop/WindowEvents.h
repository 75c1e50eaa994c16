#pragma once

#include "engine/render/Window.h"

namespace desktop {

/// Hands the window's waiting events to the world: size, focus, closing, pointer and keys.
/// Touches arrive as the mouse's events. Returns how many were the pointer's moves and presses,
/// or key presses.
int pumpEvents(const engine::Window& window);

} // namespace desktop
