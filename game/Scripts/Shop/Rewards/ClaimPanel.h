#pragma once

#include "game/Scripts/Shop/Rewards/RewardSlot.h"

/// The moment of winning, over any page: a present that rattles while the server is asked, bursts
/// into its rewards, and lets them fly off. It only shows; its page claims.
class ClaimPanel final : public Component {
public:
    Ref<Object> wrapping; ///< What is seen until the reveal.
    Ref<Object> prize;    ///< What is seen after it.
    std::vector<Ref<RewardSlot>> ActiveImage;
    std::vector<Vec2> pos2, pos3, pos4; ///< The slots' places for that many rewards.
    Ref<Button> claimBtn;
    Event<> onCollect; ///< The button was pressed; the rewards are on their way.

    /// Opens wrapped. `reveal` or `close` must follow, for it takes every press until then.
    void open();
    /// Opens the panel if need be, with the rewards as the page showed them. Rewards beyond the
    /// slots are left out.
    void reveal(std::vector<ShownReward> rewards);
    void close();

    void ClaimReward_BU();

private:
    Routine unwrap(std::vector<ShownReward> rewards);
    void popOut(size_t slot, size_t count);
    Routine flyUp();

    double openedAt_ = 0;
};
