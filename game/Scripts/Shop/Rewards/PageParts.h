#pragma once

#include "game/Prelude.h"

/// Has each button play the click sound, for as long as the page lives.
void clickWhenPressed(Component& page, const std::vector<Ref<Button>>& buttons);

/// Puts the text on the clipboard and says so with a toast.
void copyWithToast(const Text& text, std::string_view toastKey);
