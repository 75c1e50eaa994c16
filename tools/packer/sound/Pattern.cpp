/*
 * Turns the text of a pattern into timed notes. The text is split into steps first and then walked
 * from note to note, with the steps repeating until the wanted bars are full. A symbol stands for
 * silence, a key or something from a chord, and the chord depends on the bar that the step falls
 * in.
 */
#include "tools/packer/sound/Pattern.h"

#include "engine/core/Strings.h"

namespace packer::sound {
namespace {

using engine::Error;

constexpr float kSoftStrength = 0.45f;
/// A note ends a little early, so that a repeated one is heard to start again.
constexpr float kGapInSteps = 0.1f;

class PatternReader {
public:
    PatternReader(const engine::Node& play, const Score& score)
        : score_(score), stepsPerBar_(play.get("steps", 8)), firstBar_(play.get("bar", 1) - 1),
          bars_(play.get("bars", 0)), transpose_(play.get("transpose", 0)),
          low_(parseKey(play.get<std::string>("low", "C4"))) {
        if (stepsPerBar_ < 1 || firstBar_ < 0)
            throw Error("steps and bar count from 1");
    }

    std::vector<Note> read(std::string_view text) {
        splitSteps(text);
        // A `bars` of 0 plays the text once; 2 bars of 8 steps run through a text of 4 steps four
        // times.
        const int count = bars_ > 0 ? bars_ * stepsPerBar_ : int(steps_.size());
        for (int step = 0; step < count;) {
            // Counts the steps that a note lasts: x - - . holds x for 3. The limit keeps it inside
            // the pattern.
            int held = 1;
            while (step + held < count && symbolAt(step + held) == "-")
                ++held;
            addNotes(step, held);
            step += held;
        }
        return std::move(notes_);
    }

private:
    void splitSteps(std::string_view text) {
        for (const std::string_view word : engine::words(text)) {
            if (word != "|")
                steps_.push_back(word);
            else if (steps_.size() % size_t(stepsPerBar_) != 0)
                throw Error("the bar line after step {} is not at the end of a bar", steps_.size());
        }
        // symbolAt takes a remainder by the number of steps, so there must be one.
        if (steps_.empty())
            throw Error("there are no notes");
    }

    std::string_view symbolAt(int step) const { return steps_[size_t(step) % steps_.size()]; }

    void addNotes(int step, int held) {
        const double stepTime = score_.beatTime * Score::kBeatsPerBar / stepsPerBar_;
        // Odd steps start late by the swing but end on time: step 3 with swing 0.2 runs from 3.2
        // to 3.9.
        const double start = firstBar_ * stepsPerBar_ + step + (step % 2) * double(score_.swing);
        const double end = firstBar_ * stepsPerBar_ + step + held - double(kGapInSteps);
        const float strength = symbolAt(step) == "o" ? kSoftStrength : 1;
        for (const int key : keysAt(step))
            notes_.push_back(
                {start * stepTime, float((end - start) * stepTime), key + transpose_, strength});
    }

    std::vector<int> keysAt(int step) const {
        const std::string_view symbol = symbolAt(step);
        if (symbol == ".")
            return {};
        if (symbol == "x" || symbol == "o")
            return {low_};
        if (symbol == "*")
            return chordAt(step).voicing(low_);
        // Numbers from 1 up pick a tone of the chord; what is left is read as a key.
        if (const auto number = engine::parseNumber<int>(symbol); number && *number > 0)
            return {chordAt(step).tone(*number, low_)};
        return {parseKey(symbol)};
    }

    const Chord& chordAt(int step) const {
        // With `bar` 3 firstBar_ is 2, so at 8 steps to a bar step 9 takes the chord with index 3.
        // Rests, hits and named keys do not come here and need no chord.
        const auto bar = size_t(firstBar_) + size_t(step / stepsPerBar_);
        if (bar >= score_.chords.size())
            throw Error("bar {} has no chord", bar + 1);
        return score_.chords[bar];
    }

    const Score& score_;
    int stepsPerBar_;
    int firstBar_;
    int bars_;
    int transpose_;
    int low_;
    // Views into the text given to read, which must outlive them.
    std::vector<std::string_view> steps_;
    std::vector<Note> notes_;
};

} // namespace

std::vector<Note> readPattern(const engine::Node& play, const Score& score) {
    play.allowOnly("notes steps bar bars transpose low");
    std::vector<Note> notes;
    play.explain("notes", [&] { notes = PatternReader(play, score).read(play.get("notes")); });
    return notes;
}

} // namespace packer::sound
