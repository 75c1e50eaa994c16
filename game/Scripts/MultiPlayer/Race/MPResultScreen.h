#pragma once

#include "game/Scripts/MultiPlayer/Socket/MatchRecords.h"
#include "game/UISystem/Screen.h"

/// The end of a match. Each way on leaves its wish in Modules and reloads the shell, where
/// SocketController::DoThingsForMultiplayer carries it out.
class MPResultScreen final : public UISystem::Screen {
public:
    static inline Ref<MPResultScreen> instance;

    Ref<Text> MyName, OppoName, MyScore, OppoScore, TotalWinCoin;
    Ref<Image> MyProfilePic, OppoProfilePic;
    Asset<Sprite> defaultSprite;
    Ref<Object> MyCrown, OppoCrown, MyWinnParticales, OppoWinnParticales;
    Ref<Object> Win, Lost, Draw; ///< A draw shows all three, and Draw covers the others.
    Ref<Object> camera;          ///< Stands in for the run's, which is hidden.
    Ref<Object> scoreUI;
    Ref<Object> playAgainBu, rematchBu, homescreenNormal, homescreenCenter;
    Asset<Sound> winSound, loseSound;

    void onCreate() override;
    void Show() override;

    void SetData(const std::vector<Rank>& ranking);

    void GotoHome();
    void PlayAgain();
    void RematchBU();

private:
    void showOwnRow(const Rank& row);
    void showOpponentRow(const Rank& row);
    void showOutcome(bool ownIsFirst, bool opponentIsFirst);
    static void reloadShell();
};
