#pragma once

#include "tools/packer/sound/Signal.h"

namespace packer::sound {

/// Collects the notes of one sound, with their shares of echo and room, and masters the result.
class Tape {
public:
    /// Where a signal goes.
    struct Route {
        float gain = 1;
        float pan = 0; ///< From -1, the left, to 1.
        float echo = 0;
        float room = 0;
    };

    void add(const Mono& signal, double start, const Route& route);
    void addSpace(double echoDelay);

    /// Lays whatever rings on past that time over the beginning, so that the loop has no seam.
    void closeLoop(double length);
    /// Cuts off the tail that is too quiet to hear.
    void trim();

    /// 16-bit samples whose loudest is `level` of full scale. Throws Error if all is silence.
    std::vector<std::int16_t> master(int channels, float level) const;

private:
    void add(const Stereo& signal);
    float peak() const;

    Stereo mix_;
    Mono toEcho_;
    Mono toRoom_;
};

} // namespace packer::sound
