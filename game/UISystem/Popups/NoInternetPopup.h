#pragma once

#include "game/Prelude.h"

/// Keeps its object across scene loads.
class NoInternetPopup : public Component {
public:
    void onCreate() override { object().keepAcrossScenes(); }
};
