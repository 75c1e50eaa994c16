#pragma once

#include "game/Prelude.h"

/// Makes the buttons click when pressed, for as long as `owner` lives.
void addClickSound(Component& owner, const std::vector<Ref<Button>>& buttons);
