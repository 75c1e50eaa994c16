#pragma once

#include "game/Prelude.h"

/// The box after a room match's verdict. Its button banks the run and returns to the menu.
class MessageResultOnline final : public Component {
public:
    Ref<Text> textButOkay;

    void onFrame() override;

    void UpdateLanguages();
    void ShowMessageBox() { UpdateLanguages(); }
    void ButtonOkayClick();
};
