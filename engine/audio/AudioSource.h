#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays sounds on real time, whatever the time scale, and falls silent when it is disabled.
/// Volume, pitch and loop may change while it plays.
class AudioSource : public Component {
public:
    Asset<Sound> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnStart = false; ///< Plays the clip each time it becomes live.

    /// Plays the clip from its beginning, in place of the last one played this way.
    void play();
    /// Plays a sound once over whatever is playing, and leaves the clip as it is.
    void playOneShot(const Asset<Sound>& sound);
    /// Stops the clip and every one-shot.
    void stop();
    /// Whether the clip or a one-shot is sounding. The answer is the same with no sound device.
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override { stop(); }

private:
    bool canPlay() const;
};

} // namespace engine
