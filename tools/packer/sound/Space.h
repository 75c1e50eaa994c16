#pragma once

#include "tools/packer/sound/Signal.h"

/// The effects that put a sound in a place. Each returns only what it adds, tail included.
namespace packer::sound {

/// Ever duller repeats, from left and right in turn.
Stereo echo(const Mono& signal, double delay);
/// The reverberation of a small hall.
Stereo room(const Mono& signal);

} // namespace packer::sound
