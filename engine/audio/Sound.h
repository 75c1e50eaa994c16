#pragma once

#include "engine/content/Asset.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A clip of 16-bit samples, as the packer synthesised it from a <sound> recipe (docs/sound.md).
class Sound {
public:
    static constexpr std::string_view kKind = "sound";
    static constexpr size_t kHeaderSize = 5; ///< The channels, and the count of samples.
    static constexpr int kRate = 32000;

    /// With two channels the samples alternate left and right.
    Sound(std::string name, int channels, std::vector<std::int16_t> samples);

    explicit Sound(AssetSource source);
    static Asset<Sound> load(AssetSource source);
    std::string toBytes() const;

    const std::string& name() const { return name_; }
    /// In seconds, at pitch 1.
    float length() const;
    int channels() const { return channels_; }
    /// Read from the archive at the first call: a tune is megabytes, and may never be heard.
    const std::vector<std::int16_t>& samples() const;

private:
    void checkShape() const;

    std::string name_;
    int channels_;
    size_t sampleCount_;
    std::function<std::string()> readAll_;
    mutable std::vector<std::int16_t> samples_;
};

} // namespace engine
