#pragma once

#include "platform/Device.h"

namespace platform {

/// The language of a locale name such as "pt_BR.UTF-8".
SystemLanguage languageOfLocale(std::string_view locale);

/// Gives the world this machine's Device, and a Location that is on only if the settings hold a
/// position.
void provideDesktopDevice();

} // namespace platform
