#pragma once

#include "game/Scripts/Shop/AdWall/AdsDataData.h"
#include "game/Scripts/Shop/Rewards/RewardSlot.h"

class Countdown;

/// The prize for ten ads of the wall. It shows the progress, then its button, then the time until
/// the next one.
class WonderBox final : public Component {
public:
    std::vector<Ref<RewardSlot>> slots;
    Ref<Slider> slider;
    Ref<Text> adCount;
    Ref<Object> openBtn, timerImg;
    Ref<Countdown> Time_Txt;

    void show(const AdsDataData& box);
    /// Keeps up with the server's count between two fetches.
    void countAd();
    void markClaimed();

    void OpenBoxBtn();

private:
    void redraw();

    AdsDataData box_;
};
