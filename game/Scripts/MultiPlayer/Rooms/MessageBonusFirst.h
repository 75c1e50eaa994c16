#pragma once

#include "game/Prelude.h"

/// The box of a first win's bonus. Closing it ends the run.
class MessageBonusFirst final : public Component {
public:
    void ButtonCloseBox();
};
