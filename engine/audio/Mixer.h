#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

#include <array>

namespace engine {

class AudioSource;
class Speaker;

/// Keeps track of what is sounding, by the world's real time, so that the game behaves the same
/// with a sound device and without. It is silent until it is given a Speaker, which it then owns.
class Mixer : public System {
public:
    enum class Role { Clip, OneShot };

    Mixer();
    ~Mixer() override;

    void connect(std::unique_ptr<Speaker> speaker);

    /// When every voice is busy, the oldest that does not loop gives way.
    void start(AudioSource& source, Asset<Sound> sound, Role role);
    void stopClip(const AudioSource& source);
    void stopAll(const AudioSource& source);
    bool isPlaying(const AudioSource& source) const;

    /// The names of the latest sounds to be started, oldest first.
    std::vector<std::string> played() const;
    void forgetPlayed() { history_.fill(nullptr); }

    void onPhase(Phase phase) override;

private:
    struct Channel {
        Voice voice;
        Ref<AudioSource> source;
        Role role = Role::Clip;

        bool playsFor(const AudioSource& wanted) const;
        void followSource();
        void advance(float seconds);
    };
    static constexpr size_t kHistoryLength = 64;

    void updateSpeaker();

    std::array<Channel, kVoiceCount> channels_;
    std::array<Asset<Sound>, kHistoryLength> history_;
    std::uint64_t startCount_ = 0;
    std::unique_ptr<Speaker> speaker_;
};

} // namespace engine
