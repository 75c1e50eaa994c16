#pragma once

namespace engine {

/// The points of a frame at which systems work, in order. The components' own calls lie between.
enum class Phase {
    Input,
    Network,
    BeforeStep, ///< Before each fixed step's onStep calls.
    Step,       ///< After each fixed step's onStep calls.
    Frame,      ///< After the steps, before the onFrame calls.
    Animate,    ///< After onFrame calls, timers and routines; before onLateFrame.
    Finish,     ///< After onLateFrame, destruction and scene loads; drawing is next.
};

/// A service that works every frame. The World owns it: see engine::service.
class System {
public:
    virtual ~System() = default;

    virtual void onPhase(Phase phase) = 0;
    virtual void onFocus(bool /*hasFocus*/) {}
};

} // namespace engine
