#pragma once

#include "game/Prelude.h"

/// Widens a label and its background with the length of its text.
class AutoScaleUILabel final : public Component {
public:
    Ref<Object> background;
    float widthStart = 100;
    float widthPerUnit = 7; ///< For each character.

    void onStart() override;
    void onFrame() override;

private:
    Ref<Text> myText;
    float deltaWidth = 0;
};
