#pragma once

#include "engine/audio/Voice.h"

#include <array>
#include <future>

namespace engine {

/// Makes the Mixer's voices audible through OpenAL. Only the app has one:
///
///     service<Mixer>().connect(Speaker::openDefault());
class Speaker {
public:
    using Context = void*; ///< OpenAL's, whose type cannot be declared ahead in every version.

    /// Returns at once; the device opens on another thread. With no device it is never ready.
    static std::unique_ptr<Speaker> openDefault();
    /// A speaker that plays into capture() instead of a device.
    static std::unique_ptr<Speaker> openLoopback();

    explicit Speaker(std::future<Context> opening) : opening_(std::move(opening)) {}
    ~Speaker();

    bool isReady();

    // These need a speaker that is ready.

    /// Brings one of its kVoiceCount outlets into line with the voice.
    void follow(size_t index, const Voice& voice);
    void setMuted(bool muted);
    /// Loopback only: the next stereo frames of the mix, at Sound::kRate.
    std::vector<std::int16_t> capture(int frames);

private:
    struct Outlet {
        unsigned source = 0;
        std::uint64_t serial = 0; ///< Of the voice that it sounds; 0 for none.
        Asset<Sound> sound;       ///< Keeps the buffer that is attached from being dropped.
    };
    struct Buffer {
        std::weak_ptr<Sound> sound;
        unsigned id = 0;
    };

    void setUp();
    void begin(Outlet& outlet, const Voice& voice);
    unsigned bufferOf(const Asset<Sound>& sound);
    void dropUnusedBuffers();

    std::future<Context> opening_;
    Context context_ = nullptr;
    std::array<Outlet, kVoiceCount> outlets_;
    std::vector<Buffer> buffers_;
};

} // namespace engine
