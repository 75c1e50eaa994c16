#pragma once

#include "game/UISystem/Popup.h"

/// The small print about prizes.
class Disclosure : public UISystem::Popup {
public:
    void Close_BU();
};
