#pragma once

#include "game/Prelude.h"

/// Sounds the banner's fanfare each time its object appears.
class PlayAudioOnEnable final : public Component {
public:
    void onEnable() override;
};
