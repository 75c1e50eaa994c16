#pragma once

#include "game/Prelude.h"

/// The classic boxes that ask one thing of the player: to rate, to share or to invite. None of
/// them reaches anything outside the game.
class MessagePrompt final : public Component {
public:
    void ButtonRateClick();
    void ButtonShareClick();
    void ButtonInviteClick() { ButtonCloseClick(); }
    void ButtonCloseClick();
};
