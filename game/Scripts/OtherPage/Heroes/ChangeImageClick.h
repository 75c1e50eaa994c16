#pragma once

#include "game/Prelude.h"

/// A thumbnail on a Shelf. The picked one lights up, and spins its model if that can spin.
class ChangeImageClick final : public Component {
public:
    Ref<Image> iconSale;
    Ref<Object> stand; ///< The model's parent.
    Color colorFontButton, colorOriginButton;
    size_t index = 0; ///< Of its ware.

    void ButtonClick();
    void showPicked(bool isPicked);
};
