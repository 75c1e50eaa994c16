/*
 * Reads a tone's recipe once and renders it for any number of notes. render() makes the raw wave,
 * passes it through the filters in turn and shapes it last, so that the envelope also fades what a
 * filter lets ring. Sweeps of pitch and cutoff run over the same time. Oscillators and filters are
 * created anew in each rendering, so no note depends on the one before.
 */
#include "tools/packer/sound/Tone.h"

#include "engine/core/Strings.h"
#include "tools/packer/sound/Pitch.h"

#include <cmath>

namespace packer::sound {
namespace {

/// Sweeps are computed once for this many samples.
constexpr size_t kControlFrames = 8;
// Attack, release and sweep time are raised to at least this, since each is a divisor.
constexpr float kShortestFade = 0.001f;
constexpr float kLongestTime = 60;

/// What is left after `time` of something that falls to a fiftieth in `decay`; 0 never falls.
float remainder(float time, float decay) {
    return decay > 0 ? std::exp(-4 * time / decay) : 1;
}

float readTime(const engine::Node& node, std::string_view name, float fallback) {
    const float seconds = node.get(name, fallback);
    if (!(seconds >= 0 && seconds <= kLongestTime))
        node.fail(fmt::format("{} must be from 0 to {} seconds", name, kLongestTime));
    return seconds;
}

} // namespace

float Sweep::at(float progress) const {
    // Points 100 and 400 at progress 0.5 give place 0.5 and 100 * 4^0.5 = 200, an octave from
    // both. There must be at least one point, and all must be above 0, which parseValue ensures.
    const float place = std::min(progress, 1.0f) * float(points.size() - 1);
    const auto index = size_t(place);
    const float next = points[std::min(index + 1, points.size() - 1)];
    return points[index] * std::pow(next / points[index], place - float(index));
}

void parseValue(Sweep& sweep, std::string_view text) {
    for (const std::string_view word : engine::words(text))
        sweep.points.push_back(parseFrequency(word));
    if (sweep.points.empty())
        throw engine::Error("a frequency is missing");
}

Tone::Tone(const engine::Node& node)
    : delay(readTime(node, "at", 0)), pan(node.get("pan", 0.0f)),
      wave_(node.get("wave", Wave::sine)), pitch_(node.get("pitch", Sweep{})),
      ratio_(node.get("ratio", 1.0f)), gain_(node.get("gain", 1.0f)),
      attack_(std::max(readTime(node, "attack", 0.003f), kShortestFade)),
      decay_(readTime(node, "decay", 0)), sustain_(node.get("sustain", 0.0f)),
      release_(std::max(readTime(node, "release", 0.03f), kShortestFade)),
      fm_(node.get("fm", engine::Vec3(0))), vibrato_(node.get("vibrato", engine::Vec2(0))),
      tremolo_(node.get("tremolo", engine::Vec2(0))),
      resonance_(std::max(node.get("resonance", 0.7f), 0.1f)) {
    node.allowOnly("at pan wave pitch ratio length sweep gain attack decay sustain release fm "
                   "vibrato tremolo lowpass bandpass highpass resonance");
    // Left unset, the length is the note's, and the sweep lasts as long as the length; a 0 in the
    // recipe is a value of its own.
    if (node.find("length"))
        length_ = readTime(node, "length", 0);
    if (node.find("sweep"))
        sweep_ = readTime(node, "sweep", 0);
    using enum Filter::Pass;
    // The order of this list is the order of filtering, whatever the recipe's.
    for (const auto& [name, pass] :
         {std::pair("lowpass", Low), std::pair("bandpass", Band), std::pair("highpass", High)})
        if (node.find(name))
            stages_.push_back({pass, node.get<Sweep>(name)});
}

Mono Tone::render(float frequency, float length) const {
    length = length_.value_or(length);
    const float sweepTime = std::max(sweep_.value_or(length), kShortestFade);
    Mono signal = oscillate(frequency, toFrames(length + release_), sweepTime);
    for (const Stage& stage : stages_)
        applyFilter(stage, signal, sweepTime);
    applyEnvelope(signal, length);
    return signal;
}

Mono Tone::oscillate(float frequency, size_t frames, float sweepTime) const {
    Oscillator carrier(wave_);
    Oscillator modulator(Wave::sine);
    Mono signal(frames);
    float step = 0;
    float depth = 0;
    for (size_t i = 0; i < frames; ++i) {
        // Frame 0 passes this test, so step and depth are set before their first use; then they
        // hold for eight frames.
        if (i % kControlFrames == 0) {
            const float time = float(i) / kRate;
            const float base = pitch_.points.empty() ? frequency : pitch_.at(time / sweepTime);
            const float wobble = vibrato_.y * std::sin(kTurn * vibrato_.x * time);
            // The step is in turns a frame. A wobble of 1 semitone multiplies the frequency by
            // 2^(1/12), about 1.059.
            step = base * ratio_ * std::exp2(wobble / kOctave) / kRate;
            // Dividing by kTurn brings the depth from radians to turns.
            depth = fm_.y / kTurn * remainder(time, fm_.z);
        }
        signal[i] = carrier.next(step, fm_.y > 0 ? depth * modulator.next(step * fm_.x) : 0);
    }
    return signal;
}

void Tone::applyFilter(const Stage& stage, Mono& signal, float sweepTime) const {
    Filter filter(stage.pass, resonance_);
    for (size_t i = 0; i < signal.size(); ++i) {
        if (i % kControlFrames == 0)
            filter.setCutoff(stage.cutoff.at(float(i) / kRate / sweepTime));
        signal[i] = filter.next(signal[i]);
    }
}

// Every tone rises from silence and falls back to it, which is why nothing clicks.
void Tone::applyEnvelope(Mono& signal, float length) const {
    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = float(i) / kRate;
        const float rise = std::min(time / attack_, 1.0f);
        // From 1 at the end of the attack this falls towards the sustain: with a sustain of 0.5 it
        // is about 0.51 after one decay. A decay of 0 holds it at 1, and the sustain then has no
        // effect.
        const float held =
            std::lerp(sustain_, 1.0f, remainder(std::max(time - attack_, 0.0f), decay_));
        // The clamp keeps this at 1 until the length is over. Squared below, it is a quarter
        // halfway through the release.
        const float fall = std::clamp(1 - (time - length) / release_, 0.0f, 1.0f);
        // A depth of 0.4 swings between 1 and 0.6, starting at 1.
        const float flutter = 1 - tremolo_.y * (1 - std::cos(kTurn * tremolo_.x * time)) / 2;
        signal[i] *= gain_ * rise * held * fall * fall * flutter;
    }
}

} // namespace packer::sound
