/*
 * Holds 16-bit samples that are either given outright or read from content on demand. Loading
 * reads just the header, which is enough to check the shape and work out the length.
 */
#include "engine/audio/Sound.h"

#include "engine/content/Library.h"
#include "engine/core/Bytes.h"
#include "engine/core/Error.h"

namespace engine {

ASSET(Sound);

// sampleCount_ is declared before samples_, so the size is taken before the vector is moved from.
Sound::Sound(std::string name, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleCount_(samples.size()),
      samples_(std::move(samples)) {
    checkShape();
}

Sound::Sound(AssetSource source)
    : name_(std::move(source.name)), readAll_(std::move(source.readAll)) {
    ByteReader header(source.bytes);
    channels_ = header.read<std::uint8_t>();
    sampleCount_ = header.read<std::uint32_t>();
    checkShape();
}

Asset<Sound> Sound::load(AssetSource source) {
    return std::make_shared<Sound>(std::move(source));
}

// Stereo needs an even count, so 7 samples on two channels are refused. Refusing zero samples
// keeps length() above zero, which the Mixer divides by when it loops.
void Sound::checkShape() const {
    if (channels_ < 1 || channels_ > 2 || sampleCount_ == 0 ||
        sampleCount_ % size_t(channels_) != 0)
        throw Error("the sound {} is malformed", name_);
}

const std::vector<std::int16_t>& Sound::samples() const {
    // Empty can only mean not read yet, because checkShape() refuses a count of zero.
    if (samples_.empty()) {
        const std::string bytes = readAll_();
        ByteReader reader(bytes);
        reader.read<std::uint8_t>();
        samples_ = reader.readList<std::int16_t>();
    }
    return samples_;
}

std::string Sound::toBytes() const {
    ByteWriter writer;
    writer.write(std::uint8_t(channels_));
    writer.writeList(samples());
    return writer.take();
}

float Sound::length() const {
    // 64000 stereo samples are 32000 frames, which last one second.
    return float(sampleCount_) / float(channels_ * kRate);
}

} // namespace engine
