#pragma once

#include "engine/core/Log.h"

namespace Trevanto::DisableLoggerBuild {

/// Silences the game's own log lines. Errors that the engine catches are still logged.
inline void DisableLoggerOutsideOfEditor() {
    engine::Log::setEnabled(false);
}

} // namespace Trevanto::DisableLoggerBuild
