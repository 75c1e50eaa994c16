#pragma once

#include "game/Scripts/Shop/Rewards/RewardSlot.h"

/// The opening of a hot deal: the box rattles while the server is asked, and its prize rises out.
class MysteryBoxPanel final : public Component {
public:
    std::vector<Asset<Sprite>> mystryboxes, openBoxes; ///< Each box shut, and open.
    Ref<Image> shutBox, openBox;
    Ref<Object> opened;      ///< Everything that is seen after the reveal.
    Ref<Object> celebration; ///< Switched on when the prize has risen.
    Ref<RewardSlot> prize;
    Ref<Object> taptoContinue;

    void check() const override;

    /// `reveal` or `close` must follow, for the panel takes every press until then.
    void open(size_t mystryBoxIndex);
    void reveal(const Reward& reward);
    void close() { object().setActive(false); }

private:
    Routine MystryBoxAnimationEvent();

    double openedAt_ = 0;
};
