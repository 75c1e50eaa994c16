#include "engine/audio/Sound.h"

#include "engine/content/Library.h"
#include "engine/core/Bytes.h"
#include "engine/core/Error.h"

namespace engine {

ASSET(Sound);

Sound::Sound(std::string name, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    if (channels < 1 || channels > 2 || samples_.empty() || samples_.size() % size_t(channels) != 0)
        throw Error("the sound {} is malformed", name_);
}

Asset<Sound> Sound::load(AssetSource source) {
    ByteReader reader(source.bytes);
    const int channels = reader.read<std::uint8_t>();
    return std::make_shared<Sound>(std::move(source.name), channels,
                                   reader.readList<std::int16_t>());
}

std::string Sound::toBytes() const {
    ByteWriter writer;
    writer.write(std::uint8_t(channels_));
    writer.writeList(samples_);
    return writer.take();
}

float Sound::length() const {
    return float(samples_.size()) / float(channels_ * kRate);
}

} // namespace engine
