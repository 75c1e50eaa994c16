#pragma once

#include "engine/audio/Sound.h"

namespace engine {

inline constexpr size_t kVoiceCount = 32;

/// One playing of a sound: what the Mixer tells the Speaker.
struct Voice {
    enum class State { Playing, Finished, Stopped };

    State state = State::Stopped;
    std::uint64_t serial = 0; ///< Counts up with every sound that is started.
    Asset<Sound> sound;
    double position = 0; ///< Seconds into the sound.
    float volume = 1;
    float pitch = 1;
    bool loops = false;

    bool isPlaying() const { return state == State::Playing; }
};

} // namespace engine
