#pragma once

#include "game/Prelude.h"

/// A row of cards, the children of its object, whose scrollbar settles on the nearest one.
class swipe final : public Component {
public:
    static inline Ref<swipe> Instance;

    Ref<Slider> scrollbar;
    Ref<Canvas> homeScreen;   ///< Nothing moves while it is off.
    Ref<Object> imageContent; ///< Has a child for each card.
    Ref<Image> backGroundImage;
    std::vector<Asset<Sprite>> backgroundList;
    std::vector<Ref<Object>> environmentPrefab;

    void onCreate() override { Instance = this; }
    void onStart() override;
    void onFrame() override;

    /// Sends the bar to that card.
    void WhichBtnClicked(Ref<Button> button);

private:
    float spacing() const;
    /// None exactly halfway between two.
    std::optional<int> nearestCard() const;
    void bringForward(int card);

    float scroll_pos = 0;
};
