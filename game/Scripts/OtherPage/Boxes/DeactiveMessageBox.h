#pragma once

#include "game/Prelude.h"

/// What a classic box's opening and closing clips call.
class DeactiveMessageBox final : public Component {
public:
    void PlayAudioShow();
    void DeactiveBox() { object().setActive(false); }
};
