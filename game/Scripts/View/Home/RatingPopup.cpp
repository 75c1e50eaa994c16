/*
 * Shows a star rating and passes the popup's two answers to the hub. The sprites themselves hold
 * the rating: each tap that lights stars begins at star 0, so CheckRating needs to look at the
 * first one only.
 */
#include "game/Scripts/View/Home/RatingPopup.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/UISystem/AudioManager.h"

COMPONENT(RatingPopup, UISystem::Popup) {
    REQUIRED(emptyStarImage, ratingStarImage, normalStarSprite);
    HANDLERS(onBuClick, OnYesBtnClicked, OnNoBtnClicked);
}

void RatingPopup::RatingStar(int index) {
    AudioManager::Instance()->ButtonClick();
    // After a tap on 3 has lit 0 to 3, a tap on 1 puts out 1 to 3 and leaves star 0 lit; another
    // tap on 1 lights 0 and 1. storenu must keep the previous tap until the loop is done.
    isDone = !(isDone && storenu >= index);
    const int first = isDone ? 0 : index;
    const int last = isDone ? index : storenu;
    for (int star = first; star <= last; ++star)
        emptyStarImage.at(star)->sprite = isDone ? ratingStarImage : normalStarSprite;
    storenu = index;
}

bool RatingPopup::CheckRating() const {
    return !emptyStarImage.empty() && emptyStarImage.front()->sprite == ratingStarImage;
}

void RatingPopup::OnYesBtnClicked() {
    HomeScreen::Instance->SubmitRateBu();
}

void RatingPopup::OnNoBtnClicked() {
    HomeScreen::Instance->LaterBu();
}
