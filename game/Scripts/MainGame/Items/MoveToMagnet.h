#pragma once

#include "game/Prelude.h"

/// On a coin while it flies to a magnet. The coin stays a child of its chunk, which must never lose
/// it, and is put in its place after the track has moved. Hiding the coin ends the flight.
class MoveToMagnet final : public Component {
public:
    void flyTo(Object& magnet, float speed, float arrival);

    void onLateFrame() override;
    void onDisable() override;

private:
    Ref<Object> myMagnet;
    float speedMove = 0.1f; ///< For each fixed step.
    float radiusEnd = 0.1f;
    Vec3 place_{0};
};
