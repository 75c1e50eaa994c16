/*
 * Runs a fixed set of channels against real time and mirrors them to a speaker when one is
 * connected and ready. start() claims a channel; each Finish phase then copies the settings of the
 * sources, shows the voices to the speaker and only after that moves the positions on, so a new
 * voice is first shown at its beginning. Callers get no handle to a channel: they stop and query
 * by source.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f;

} // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::connect(std::unique_ptr<Speaker> speaker) {
    speaker_ = std::move(speaker);
}

void Mixer::start(AudioSource& source, Asset<Sound> sound, Role role) {
    // False sorts before true, so idle channels go first, then playing ones that do not loop, then
    // loops, each by lowest serial. If all are busy and the oldest are a loop with serial 5 and a
    // one-shot with 6, the one-shot gives way.
    Channel& channel = *std::ranges::min_element(channels_, {}, [](const Channel& each) {
        const Voice& voice = each.voice;
        return std::tuple(voice.isPlaying(), voice.isPlaying() && voice.loops, voice.serial);
    });
    // The count rises between these two lines, so the first sound gets slot 0 but serial 1, and
    // serial 0 stays free to mean none. The history must copy the sound before the next line moves
    // it.
    history_[startCount_++ % kHistoryLength] = sound;
    channel = {{Voice::State::Playing, startCount_, std::move(sound)}, source, role};
    // Another start() before the next phase ranks channels by `loops`, so it must be right
    // already.
    channel.followSource();
}

void Mixer::stopClip(const AudioSource& source) {
    for (Channel& channel : channels_)
        if (channel.playsFor(source) && channel.role == Role::Clip)
            channel.voice.state = Voice::State::Stopped;
}

void Mixer::stopAll(const AudioSource& source) {
    for (Channel& channel : channels_)
        if (channel.playsFor(source))
            channel.voice.state = Voice::State::Stopped;
}

bool Mixer::isPlaying(const AudioSource& source) const {
    return std::ranges::any_of(channels_,
                               [&](const Channel& each) { return each.playsFor(source); });
}

std::vector<std::string> Mixer::played() const {
    std::vector<std::string> names;
    // Once the ring is full, the next slot to be overwritten is the oldest: after 70 starts that
    // is slot 6, with the seventh sound. Empty slots are skipped.
    for (size_t i = 0; i < kHistoryLength; ++i)
        if (const Asset<Sound>& sound = history_[(startCount_ + i) % kHistoryLength])
            names.push_back(sound->name());
    return names;
}

void Mixer::onPhase(Phase phase) {
    if (phase != Phase::Finish)
        return;
    for (Channel& channel : channels_)
        channel.followSource();
    if (speaker_ && speaker_->isReady())
        updateSpeaker();
    for (Channel& channel : channels_)
        channel.advance(Time::realDelta());
}

void Mixer::updateSpeaker() {
    speaker_->setMuted(!world().hasFocus());
    for (size_t i = 0; i < kVoiceCount; ++i)
        speaker_->follow(i, channels_[i].voice);
}

bool Mixer::Channel::playsFor(const AudioSource& wanted) const {
    return voice.isPlaying() && source && &*source == &wanted;
}

void Mixer::Channel::followSource() {
    // A source that is gone also turns a Finished voice into a Stopped one, which makes the
    // speaker cut off its tail.
    if (!source) {
        voice.state = Voice::State::Stopped;
    } else if (voice.isPlaying()) {
        voice.volume = std::clamp(source->volume, 0.0f, 1.0f);
        // The floor keeps the position moving forward, so a sound with a pitch of zero or less
        // still ends.
        voice.pitch = std::max(source->pitch, kLowestPitch);
        voice.loops = source->loop && role == Role::Clip;
    }
}

void Mixer::Channel::advance(float seconds) {
    if (!voice.isPlaying())
        return;
    voice.position += seconds * voice.pitch;
    // The remainder carries over: a loop of 2 seconds at 1.9 that advances by 0.3 goes on at 0.2.
    if (voice.loops)
        voice.position = std::fmod(voice.position, voice.sound->length());
    else if (voice.position >= voice.sound->length())
        voice.state = Voice::State::Finished;
}

} // namespace engine
