#pragma once

#include "game/Scripts/Shop/Rewards/RewardSlot.h"
#include "game/Scripts/Shop/Store/ShopData.h"

class Countdown;

/// What every tile of the shop shares: its offer, its rewards, and either a button or the
/// countdown until there is one. The shop rebuilds its tiles at every show.
class ShopTile : public Component {
public:
    Ref<Image> bg;
    std::vector<Color> bgColors; ///< Taken in turn by the tiles of a section.
    std::vector<Ref<RewardSlot>> slots;
    Ref<Object> claimBtn, timerFrame;
    Ref<Countdown> timerTxt;

    /// `index` counts the entries of the section.
    void SetData(const ShopItem& item, size_t index);

protected:
    virtual void fill(size_t /*index*/) {}
    virtual void ManageButtons();

    void paint(size_t step);
    /// Opens the claim panel once an ad from that slot has paid.
    void claimAfterAd(int slot, const std::vector<ShownReward>& rewards);

    ShopItem data;

private:
    void becomeAvailable();
};

/// How the shop's sections and tiles appear: a moment late, each at a pace of its own.
void popInLate(Component* owner, Object& object, Ease ease = Ease::OutBack);
