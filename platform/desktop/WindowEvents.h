#pragma once

#include "engine/render/Window.h"

namespace desktop {

/// Hands the window's waiting events to the world: size, focus, closing, pointer and keys.
/// Touches arrive as the mouse's events.
void pumpEvents(const engine::Window& window);

} // namespace desktop
