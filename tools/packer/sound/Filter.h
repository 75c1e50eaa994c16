#pragma once

namespace packer::sound {

/// A two-pole state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    enum class Pass { Low, Band, High };

    Filter(Pass pass, float resonance) : pass_(pass), damping_(1 / resonance) {}

    void setCutoff(float hertz);
    float next(float input);

private:
    Pass pass_;
    float damping_;
    float gain_ = 0;
    float band_ = 0;
    float low_ = 0;
};

} // namespace packer::sound
