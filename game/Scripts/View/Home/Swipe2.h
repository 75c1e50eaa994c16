#pragma once

#include "game/Prelude.h"

/// Steps the hub's cards when a swipe crosses the PointerArea of its object.
class Swipe2 final : public Component {
public:
    void onCreate() override;

private:
    void onRelease(float distance);

    float startX_ = 0;
};
