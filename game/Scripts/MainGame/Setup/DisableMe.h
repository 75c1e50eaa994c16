#pragma once

#include "game/Prelude.h"

/// Lets a clip's event switch off the object that plays it.
class DisableMe final : public Component {
public:
    void DisableObjects();
};
