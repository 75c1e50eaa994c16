#pragma once

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "game/Scripts/View/Environments/Environment.h"

/// Plays that many seconds of a run at top speed and returns its figures by name. The game keeps
/// its state in statics, so a process can do this once.
engine::Json measureRun(Environment environment, int seconds, const engine::Path& dataDir);
