#pragma once

#include "game/Scripts/Shop/AdWall/AdsDataData.h"
#include "game/Scripts/Shop/Rewards/RewardSlot.h"

class Countdown;

/// One ad's worth of rewards on the ad wall: as many as its template has slots.
class OfferCard final : public Component {
public:
    Ref<Image> bgImg;
    std::vector<Color> differentColors; ///< Taken in turn by the cards of a group.
    std::vector<Ref<RewardSlot>> slots;
    Ref<Object> offered, claimed; ///< The two looks.
    Ref<Countdown> timerTxt;
    /// If set, the timer stands this far to the card's outer side, and the tick to the inner.
    float timerOffset = 0;
    Ref<Object> timerImg, tick;
    std::string claimedTitle; ///< The title that a tap on a claimed card raises its notice under.

    /// `position` counts the cards of the group.
    void show(const AdsDataData& offer, size_t position);
    const std::string& id() const { return offer_._id; }
    void setClaimed(bool isClaimed);

    void ShowAds();

private:
    AdsDataData offer_;
};
