#pragma once

#include "game/Prelude.h"
#include "game/Scripts/Shop/WinnerWall/WinnerWallData.h"

/// A winner's card, which can be shared once its pictures have come.
class WinnerWallPrefeb final : public Component {
public:
    Ref<Image> winnerImage, prizeImage;
    Ref<Object> winnerPlaceholder, prizePlaceholder;
    Ref<Text> userName_txt, eventName_txt, dateTxt, country, descTxt;
    Ref<Button> shareBtn;
    Ref<Animator> txtAnimation;

    void SetData(const WinnerWallListData& winner);
    void OnShareBtnClick();

private:
    Routine ManangeShareBtn();
};
