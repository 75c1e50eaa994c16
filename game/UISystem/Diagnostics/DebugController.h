#pragma once

#include "game/Prelude.h"

/// Keeps an on-screen text for debugging short, and adds the frame rate. It is in no shipped scene.
class DebugController : public Component {
public:
    Ref<Text> textDebug;
    bool checkFPS = true;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void AppendFrameRate();
    void Trim();

    float smoothDelta_ = 1.f / Time::kFramesPerSecond;
};
