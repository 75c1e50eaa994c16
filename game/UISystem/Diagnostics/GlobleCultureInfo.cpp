#include "game/UISystem/Diagnostics/GlobleCultureInfo.h"

#include "engine/content/Register.h"

#include <locale>

namespace Trevanto {

COMPONENT(GlobleCultureInfo, Component) {}

void GlobleCultureInfo::onCreate() {
    // Changing the locale is not safe beside other threads, so only do it if something else has.
    if (std::locale() != std::locale::classic())
        std::locale::global(std::locale::classic());
}

} // namespace Trevanto
