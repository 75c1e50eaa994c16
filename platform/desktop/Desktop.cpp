#include "platform/desktop/Desktop.h"

#include "engine/scene/World.h"

namespace desktop {

void provideServices([[maybe_unused]] const Setup& setup) {}

} // namespace desktop
