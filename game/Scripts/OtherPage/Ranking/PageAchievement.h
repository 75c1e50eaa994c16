#pragma once

#include "game/Scripts/View/HeroDisplay.h"

class EffectUpScore;
class TopList;

/// The classic ranking page: the last run's or the best score, the hero, and four top lists. It
/// shows from CallStart until one of its buttons leaves it.
class PageAchievement final : public Component {
public:
    Ref<Text> textKey, textCoin, fbScore, textNoteBonus;
    Ref<EffectUpScore> textHighScore, textHighCoin;
    Ref<Object> heroStand;
    Ref<Button> doubleCoin;
    Ref<Object> doubleCoinGlow; ///< Blinks while the run's coins can be doubled.
    Ref<Object> parentListFriend, panelFBLogin;
    Ref<TopList> parentListCountry, parentListWorld, parentListMultiplayer;

    void onFrame() override;
    void onDisable() override { cancelInvokes(); }

    void CallStart();

    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonShopClick();
    void ButtonLoginFacebook();
    void ButtonTopFacebookClick() { showTab(parentListFriend); }
    void ButtonTopCountryClick();
    void ButtonTopWorldClick();
    void ButtonTopMultiplayerClick();

    void DoubleCoins();
    void CallReward(bool wasWatched);

private:
    void showTotals(bool isAfterRun);
    void showHero(bool isAfterRun);
    void offerDoubling(bool isOffered);
    void BlinkDoubleCoin() { doubleCoinGlow->setActive(!doubleCoinGlow->isActive()); }
    void showTab(Ref<Object> body);
    void startLists();
    void PostScoreWorld();
    void GetBoardScoreFacebook();
    void leave();

    HeroDisplay mainCharacter;
    bool statusPost = false; ///< The best score has been posted once, so the lists need not wait.
};
