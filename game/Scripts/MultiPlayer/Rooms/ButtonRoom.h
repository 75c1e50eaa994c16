#pragma once

#include "game/Prelude.h"

/// A row of the network box's room list, which joins its room.
class ButtonRoom final : public Component {
public:
    std::string nameRoom = "Room1";
    Ref<Object> networkManagerBox;

    void ClickButton();
};
