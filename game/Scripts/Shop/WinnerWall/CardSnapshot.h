#pragma once

#include "game/Prelude.h"

class WinnerWallPrefeb;

/// Photographs a copy of a winner's card over a dark overlay, and hands the picture to the share
/// sheet. It belongs to the screen, so the overlay lifts even if the card has gone.
class CardSnapshot final : public Component {
public:
    Ref<Image> overlay, whiteOverlay;
    Ref<Object> caption; ///< Stands in the picture, above the card.

    void share(WinnerWallPrefeb& card);

private:
    Routine TakeScreenShotAndShare(Ref<Object> copy);
    void flash();
};
