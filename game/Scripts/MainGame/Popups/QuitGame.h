#pragma once

#include "game/Prelude.h"

/// Asks whether to leave the run. It shows while the canvas on its object is on.
class QuitGame final : public Component {
public:
    /// Reports the run, if one was started, and returns to the shell. Nothing is banked on the
    /// device: the shell's sign-in brings the new wallet.
    void QuitGameBU();
    void CancleQuitBU();
};
