/*
 * Plays voices through OpenAL, with one source for each voice index. The context arrives through a
 * future; isReady() polls it and finishes the setup on the calling thread, so it must have
 * returned true before anything is played, muted or captured. After that follow() compares serials
 * to tell a new voice from one whose settings may have changed. Sources that play the same sound
 * share a buffer, which is kept until the sound has expired and another needs a buffer.
 */
#include "engine/audio/Speaker.h"

#include "engine/core/Log.h"
#include "engine/core/MutedConsole.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

/// The limiter turns the mix down, rather than let it clip, when many sounds meet.
constexpr ALCint kDeviceSettings[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// capture() relies on this format: it reserves two 16-bit values for each frame.
constexpr ALCint kLoopbackSettings[] = {ALC_OUTPUT_LIMITER_SOFT,
                                        ALC_TRUE,
                                        ALC_FREQUENCY,
                                        Sound::kRate,
                                        ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_SHORT_SOFT,
                                        0};

// The destructor finds the device through the context, so if there is no context the device has to
// be closed here.
Speaker::Context createContext(ALCdevice* device, const ALCint* settings) {
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, settings);
    if (!context)
        alcCloseDevice(device);
    return context;
}

Speaker::Context openDefaultContext() {
    const MutedConsole muted;
    return createContext(alcOpenDevice(nullptr), kDeviceSettings);
}

ALCcontext* native(Speaker::Context context) {
    return static_cast<ALCcontext*>(context);
}

void applySettings(ALuint source, const Voice& voice) {
    alSourcef(source, AL_GAIN, voice.volume);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loops);
}

} // namespace

std::unique_ptr<Speaker> Speaker::openDefault() {
    return std::make_unique<Speaker>(std::async(std::launch::async, openDefaultContext));
}

// The promise is already fulfilled, so the first isReady() completes the setup through the same
// path as a real device.
std::unique_ptr<Speaker> Speaker::openLoopback() {
    std::promise<Context> opened;
    opened.set_value(createContext(alcLoopbackOpenDeviceSOFT(nullptr), kLoopbackSettings));
    return std::make_unique<Speaker>(opened.get_future());
}

Speaker::~Speaker() {
    // The device may still be opening. Waiting, and then letting isReady() take the result, means
    // that even a context nobody has polled for is set up and released below.
    if (opening_.valid())
        opening_.wait();
    if (!isReady())
        return;
    // Sources go before buffers, because OpenAL refuses to delete a buffer that is attached to a
    // source.
    for (const Outlet& outlet : outlets_)
        alDeleteSources(1, &outlet.source);
    for (const Buffer& buffer : buffers_)
        alDeleteBuffers(1, &buffer.id);
    // The device has to be asked for while its context still exists.
    ALCdevice* device = alcGetContextsDevice(native(context_));
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(native(context_));
    alcCloseDevice(device);
}

bool Speaker::isReady() {
    // Waiting for zero seconds only polls. get() in setUp() leaves the future invalid, so the
    // setup runs once, and a failed opening leaves this false from then on.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        setUp();
    return context_ != nullptr;
}

void Speaker::setUp() {
    context_ = opening_.get();
    if (!context_) {
        Log::info("There is no sound device, so the game is silent");
        return;
    }
    alcMakeContextCurrent(native(context_));
    for (Outlet& outlet : outlets_) {
        alGenSources(1, &outlet.source);
        alSourcei(outlet.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
}

// A voice that has finished is left to ring out: the device runs a little behind the world's clock.
void Speaker::follow(size_t index, const Voice& voice) {
    Outlet& outlet = outlets_[index];
    // A new serial means that the channel was given to another playing, even if of the same sound,
    // so it begins anew. An idle outlet has 0, which no started voice has.
    if (voice.isPlaying() && outlet.serial != voice.serial) {
        begin(outlet, voice);
    } else if (voice.isPlaying()) {
        applySettings(outlet.source, voice);
    } else if (voice.state == Voice::State::Stopped && outlet.serial != 0) {
        alSourceStop(outlet.source);
        // Clearing the serial keeps later calls from stopping the source again.
        outlet.serial = 0;
    }
}

void Speaker::begin(Outlet& outlet, const Voice& voice) {
    // OpenAL does not let the buffer of a playing source be changed, so it stops first.
    alSourceStop(outlet.source);
    alSourcei(outlet.source, AL_BUFFER, ALint(bufferOf(voice.sound)));
    // A voice that started before the device was ready joins in at its current place, not at the
    // beginning.
    alSourcef(outlet.source, AL_SEC_OFFSET, float(voice.position));
    applySettings(outlet.source, voice);
    alSourcePlay(outlet.source);
    outlet.serial = voice.serial;
    // The previous sound is let go only here. Had it gone earlier, bufferOf() could have tried to
    // delete its buffer while it was still attached.
    outlet.sound = voice.sound;
}

unsigned Speaker::bufferOf(const Asset<Sound>& sound) {
    // Matches by identity: two Sound objects with equal samples get a buffer each. An expired
    // entry locks to null and so matches no real sound.
    for (const Buffer& buffer : buffers_)
        if (buffer.sound.lock() == sound)
            return buffer.id;
    dropUnusedBuffers();
    Buffer& buffer = buffers_.emplace_back(Buffer{sound});
    const std::span samples(sound->samples());
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, sound->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), ALsizei(samples.size_bytes()), Sound::kRate);
    return buffer.id;
}

void Speaker::dropUnusedBuffers() {
    // The predicate runs once for each element, so each expired buffer is deleted once.
    std::erase_if(buffers_, [](const Buffer& buffer) {
        if (buffer.sound.expired())
            alDeleteBuffers(1, &buffer.id);
        return buffer.sound.expired();
    });
}

void Speaker::setMuted(bool muted) {
    // Only the listener is turned down; the sources play on, and unmuting finds them in step.
    alListenerf(AL_GAIN, muted ? 0 : 1);
}

std::vector<std::int16_t> Speaker::capture(int frames) {
    std::vector<std::int16_t> samples(size_t(frames) * 2);
    alcRenderSamplesSOFT(alcGetContextsDevice(native(context_)), samples.data(), frames);
    return samples;
}

} // namespace engine
