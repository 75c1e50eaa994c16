#pragma once

#include "game/Prelude.h"

/// The countdown box of the classic pause.
class MessageTimeCount final : public Component {
public:
    Ref<Object> effectTimeShow; ///< A template with an UpdateCountTime.
    Vec3 pointShow{0, -35, 0};
    int numberBegin = 3;
    Ref<Text> textStartIn;

    void StartCount();
};
