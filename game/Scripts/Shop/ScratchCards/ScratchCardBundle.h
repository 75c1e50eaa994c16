#pragma once

#include "game/Scripts/Shop/ScratchCards/ScratchRewardsList.h"
#include "game/UISystem/Utilities/Countdown.h"

/// A card on the rewards screen: the free one, which only waits, or a tile on the path, which
/// waits and then wants an ad.
class ScratchCardBundle final : public Component {
public:
    Ref<Button> openCardBtn;
    Ref<Object> timerBg;
    Ref<Countdown> timerTxt;
    bool IsFree = false;
    // The free card has none of these.
    Ref<Object> card, disabledImage, adBtn, left, right;

    ScratchRewardsList data;

    void SetData();
    /// Makes the card unusable until its next data.
    void clear();
    /// Tiles zigzag down the path, each joined to the next.
    void placeOnPath(int position, bool isLast);

    void Open();
    void WatchAd();

private:
    void TimerAvailble(DateTime target);
    void endWait();
};
