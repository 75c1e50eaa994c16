#pragma once

#include "game/UISystem/AudioManager.h"

/// The parts of a card of the `swipe` row.
class EnvironmentDetails final : public Component {
public:
    Ref<Button> watchAdBtn, playBtn;
    Ref<Image> unlockImg;
    Ref<Object> watchAdPanel;
    Ref<AudioManager> audioManager;

    void onCreate() override { audioManager = AudioManager::Instance(); }
};
