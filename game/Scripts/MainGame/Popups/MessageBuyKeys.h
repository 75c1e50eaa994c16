#pragma once

#include "game/Prelude.h"

/// The classic box that asks for the keys of a revive.
class MessageBuyKeys final : public Component {
public:
    void StartShowMessage();
    void ButtonCancel();
    void ButtonApply();
};
