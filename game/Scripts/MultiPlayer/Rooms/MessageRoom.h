#pragma once

#include "game/Prelude.h"

class ButtonStatus;

/// The box of a named room: who is in it, and for its master the kick and start buttons.
class MessageRoom final : public Component {
public:
    Ref<Text> textTitleMessage, nameCompetitor;
    Ref<ButtonStatus> butKick, butStart;

    void onFrame() override;

    void CallStart() { ResetDefault(); }
    void ResetDefault();
    void UpdateStatus();
    void ButtonKick();
    void ButtonStart();
    void ButtonClose();
};
