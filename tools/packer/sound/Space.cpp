/*
 * Builds the tails that are laid over a dry mix. The echo softens one running copy of the signal
 * again before each repeat, while the room sends the signal through parallel combs, whose sum then
 * passes the diffusers one after another. Each ear has its own run, with slightly longer lines on
 * the right, which makes the two sides differ.
 */
#include "tools/packer/sound/Space.h"

#include <array>

namespace packer::sound {
namespace {

constexpr int kEchoRepeats = 6;
constexpr float kEchoFeedback = 0.4f;
constexpr float kEchoBrightness = 0.5f;

/// Lengths in frames with no common factor, so that the reflections never line up.
constexpr std::array<size_t, 6> kCombLengths = {809, 877, 937, 1031, 1097, 1171};
constexpr std::array<size_t, 3> kDiffuserLengths = {401, 317, 163};
constexpr size_t kRightEarOffset = 22;
constexpr float kRoomFeedback = 0.78f;
constexpr float kRoomBrightness = 0.6f;
constexpr float kRoomTail = 1.2f;
constexpr float kDiffusion = 0.5f;

void soften(Mono& signal, float brightness) {
    for (size_t i = 1; i < signal.size(); ++i)
        signal[i] = signal[i - 1] + brightness * (signal[i] - signal[i - 1]);
}

// The line is a copy because it serves as its own delay: what is written back at i is read again
// `length` frames later, duller and weaker. Only delayed samples reach the output, so the dry
// signal stays out.
void addComb(Mono& output, Mono line, size_t length) {
    float softened = 0;
    for (size_t i = length; i < line.size(); ++i) {
        softened += kRoomBrightness * (line[i - length] - softened);
        line[i] += kRoomFeedback * softened;
        output[i] += line[i - length] / kCombLengths.size();
    }
}

/// An all-pass filter: it smears reflections without colouring them.
void diffuse(Mono& signal, size_t length) {
    Mono line(length);
    for (size_t i = 0; i < signal.size(); ++i) {
        const float delayed = line[i % length];
        line[i % length] = signal[i] + kDiffusion * delayed;
        signal[i] = delayed - kDiffusion * line[i % length];
    }
}

Mono roomAtEar(const Mono& signal, size_t offset) {
    Mono output(signal.size());
    for (const size_t length : kCombLengths)
        addComb(output, signal, length + offset);
    for (const size_t length : kDiffuserLengths)
        diffuse(output, length + offset);
    return output;
}

} // namespace

Stereo echo(const Mono& signal, double delay) {
    constexpr glm::vec2 kSides[] = {{1, 0.3f}, {0.3f, 1}};
    const size_t gap = toFrames(delay);
    Stereo output(signal.size() + gap * kEchoRepeats);
    Mono repeat = signal;
    float gain = 1;
    for (size_t turn = 1; turn <= kEchoRepeats; ++turn, gain *= kEchoFeedback) {
        soften(repeat, kEchoBrightness);
        // The first repeat leans right at full gain, the second left at 0.4, the third right at
        // 0.16. The output is six gaps longer than the signal, just enough for the last.
        for (size_t i = 0; i < repeat.size(); ++i)
            output[i + turn * gap] += repeat[i] * gain * kSides[turn % 2];
    }
    return output;
}

Stereo room(const Mono& signal) {
    Mono padded = signal;
    // The filters work within the buffer's length, so the silence added here is where the tail can
    // ring.
    padded.resize(signal.size() + toFrames(kRoomTail));
    const Mono left = roomAtEar(padded, 0);
    const Mono right = roomAtEar(padded, kRightEarOffset);
    Stereo output(padded.size());
    for (size_t i = 0; i < output.size(); ++i)
        output[i] = {left[i], right[i]};
    return output;
}

} // namespace packer::sound
