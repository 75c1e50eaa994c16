#pragma once

#include "game/Prelude.h"

/// Covers the screen while the device has no network, and pauses a single-player run once for each
/// outage. It lives as long as the game.
class NoIntrenet : public Component {
public:
    static inline Ref<NoIntrenet> Instance;

    Ref<Canvas> no_InternetPopup;

    bool isStopGame = false; ///< The network is missing.
    int isChanged = 0;       ///< 1 once the present outage has been acted on.

    void onCreate() override;
    void onFrame() override;

    void StopGame() { Time::setScale(isStopGame ? 0 : 1); }
    /// The panel is back in the next frame, unless the network is.
    void CloseNointernetPopup();
};
