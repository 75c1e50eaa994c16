#pragma once

#include "game/Prelude.h"

/// The classic pause box. The run page stops time through it, but shows PauseMenuPopup.
class MessagePauseGame final : public Component {
public:
    Ref<Object> countTimeResume, butShareVideo;
    Ref<Object> effectCount; ///< The template of the countdown's label.
    Ref<Text> textSetting, textGoHome;

    void onFrame() override;

    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonCloseClick();
    /// Ends the run on the device alone, and returns to the run's menu.
    void ButtonHomeClick();
};
