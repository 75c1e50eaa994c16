#pragma once

#include "game/Scripts/Shop/GiftCards/ClaimedCardList.h"
#include "game/UISystem/Screen.h"

/// The player's gift cards, reached from the winner wall.
class SaveGiftCard final : public UISystem::Screen {
public:
    Ref<Text> cointxt, keytxt, shieldtxt;
    Ref<ClaimedCardList> cards;

    void Show() override;
    void Back_BU();
};
