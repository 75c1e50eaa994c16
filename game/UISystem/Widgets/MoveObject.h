#pragma once

#include "game/Prelude.h"

/// Sends objects from its own place to another, one after the other, and destroys each on arrival.
class MoveObject : public Component {
public:
    std::vector<Ref<Object>> objectsToMove;
    Ref<Object> endPosition;
    float moveDuration = 1;

    void On_BU_Click() { start(MoveAll()); }

private:
    Routine MoveAll();
};
