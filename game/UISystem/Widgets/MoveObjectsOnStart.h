#pragma once

#include "game/Prelude.h"

/// Sends objects from one place to another, one after the other, as soon as it starts.
class MoveObjectsOnStart : public Component {
public:
    std::vector<Ref<Object>> objectsToMove;
    Ref<Object> startPosition;
    Ref<Object> endPosition;
    float moveDuration = 1;

    void onStart() override { start(MoveAll()); }

private:
    Routine MoveAll();
};
