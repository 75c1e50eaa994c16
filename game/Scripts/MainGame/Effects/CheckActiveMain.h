#pragma once

#include "game/Prelude.h"

/// On the run's container: the chunk pool, which lives outside it, shows and hides with it.
class CheckActiveMain final : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};
