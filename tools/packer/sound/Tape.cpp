/*
 * Mixes signals at their times into a stereo buffer and two mono sends, which grow as needed. The
 * calls build on each other: add() for each note, addSpace() once to turn the sends into stereo
 * tails, closeLoop() or trim() to settle the length, then master(), which measures the peak of
 * what remains.
 */
#include "tools/packer/sound/Tape.h"

#include "engine/core/Error.h"
#include "tools/packer/sound/Space.h"

#include <cmath>

namespace packer::sound {
namespace {

constexpr float kInaudibleShare = 0.002f;
constexpr float kFullScale = 32767;

template <class Frame, class Sample, class Gain>
void mixInto(std::vector<Frame>& target, const std::vector<Sample>& signal, size_t first,
             Gain gain) {
    target.resize(std::max(target.size(), first + signal.size()), Frame(0));
    for (size_t i = 0; i < signal.size(); ++i)
        target[first + i] += signal[i] * gain;
}

float loudnessOf(glm::vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

} // namespace

void Tape::add(const Mono& signal, double start, const Route& route) {
    const size_t first = toFrames(start);
    const float pan = std::clamp(route.pan, -1.0f, 1.0f);
    // The squares of the two gains sum to 2 wherever the pan is, so the power stays even: the
    // centre gives 1 and 1, the far right 0 and 1.41. The sends take no pan.
    mixInto(mix_, signal, first, route.gain * glm::vec2(std::sqrt(1 - pan), std::sqrt(1 + pan)));
    if (route.echo > 0)
        mixInto(toEcho_, signal, first, route.gain * route.echo);
    if (route.room > 0)
        mixInto(toRoom_, signal, first, route.gain * route.room);
}

void Tape::add(const Stereo& signal) {
    mixInto(mix_, signal, 0, 1.0f);
}

void Tape::addSpace(double echoDelay) {
    if (!toEcho_.empty())
        add(echo(toEcho_, echoDelay));
    if (!toRoom_.empty())
        add(room(toRoom_));
}

void Tape::closeLoop(double length) {
    const size_t frames = toFrames(length);
    // With 100 frames, frame 250 lands on frame 50. The length must come to at least one frame, as
    // it is a divisor here.
    for (size_t i = frames; i < mix_.size(); ++i)
        mix_[i % frames] += mix_[i];
    mix_.resize(frames, glm::vec2(0));
}

void Tape::trim() {
    const float floor = peak() * kInaudibleShare;
    while (!mix_.empty() && loudnessOf(mix_.back()) < floor)
        mix_.pop_back();
    // The closing silent frame also means that the mix is not left empty.
    mix_.emplace_back(0);
}

float Tape::peak() const {
    float loudest = 0;
    for (const glm::vec2 frame : mix_)
        loudest = std::max(loudest, loudnessOf(frame));
    return loudest;
}

std::vector<std::int16_t> Tape::master(int channels, float level) const {
    const float scale = level * kFullScale / peak();
    // Silence has a peak of 0, and the division then gives infinity.
    if (!std::isfinite(scale))
        throw engine::Error("nothing can be heard");
    std::vector<std::int16_t> samples;
    for (const glm::vec2 frame : mix_) {
        const glm::vec2 output = channels == 1 ? glm::vec2((frame.x + frame.y) / 2) : frame;
        for (int channel = 0; channel < channels; ++channel)
            samples.push_back(std::int16_t(output[channel] * scale));
    }
    return samples;
}

} // namespace packer::sound
