#pragma once

#include "game/UISystem/Popup.h"

/// Asks for one to five stars. The hub opens it and acts on its two answers.
class RatingPopup final : public UISystem::Popup {
public:
    std::vector<Ref<Image>> emptyStarImage;
    Asset<Sprite> ratingStarImage, normalStarSprite; ///< Lit and unlit.

    void onBuClick(int index) { RatingStar(index); }
    /// Lights the stars up to this one; right after that, a star among them goes out again.
    void RatingStar(int index);
    bool CheckRating() const;

    void OnYesBtnClicked();
    void OnNoBtnClicked();

private:
    bool isDone = false; ///< The last tap lit stars.
    int storenu = 0;     ///< The last star tapped.
};
