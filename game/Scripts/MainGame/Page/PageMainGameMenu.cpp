#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/OtherPage/Ranking/PageAchievement.h"
#include "game/Scripts/View/Results/RunEnd.h"

void PageMainGame::ButtonRankingClick() {
    RunEnd::turnTo<PageAchievement>(containAchievement, containMainGame);
}

void PageMainGame::ButtonMissionsClick() {
    Modules::playButtonSound();
    openBox(missionsBox);
}

void PageMainGame::ButtonChallengeClick() {
    Modules::playButtonSound();
    openBox(challengeBox);
}
