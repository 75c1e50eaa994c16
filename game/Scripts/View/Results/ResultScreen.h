#pragma once

#include "game/Scripts/View/HeroDisplay.h"
#include "game/UISystem/Screen.h"

/// The end of a run. Each show reports that run to the server and offers to double it.
class ResultScreen final : public UISystem::Screen {
public:
    static inline Ref<ResultScreen> instance;

    Ref<Text> Score_Txt, total_coins_collected, total_shields_collected, Magnet_Collected,
        Invisibility_Collected, Blaster_Collected;
    Ref<Text> total_Coins, total_Shields, TotalKeys;
    Ref<Button> doubleCoinsAdBtn;
    Ref<Object> doubleCoinScorePanel, doubleCoinPanel; ///< A contest's score is not doubled.
    Ref<Object> playAgainBtn, homeBtn, eventBtn;
    Ref<Object> camera1; ///< The view of the hero, who stands on `heroStand`.
    Ref<Object> heroStand;

    void onStart() override { instance = this; }
    void Redraw() override;
    void Hide() override;

    void DoubleCoin_Btnclick();
    void DoubleTheCoins();
    void ContinuePlaying_Btnclick();
    void ReturnToHome_Btnclick();
    void event_Btnclick();
    void OnShareBtnClick();
    void Setting_Btnclick() { navigator().ShowPopup(PopupName::gameSetting); }

private:
    void showCounters();
    void showChoices();
    void showHero();

    float CurrentScore = 0;
    std::int64_t totalCollectedCoins = 0; ///< Those from ads too.
    HeroDisplay myHero;
};
