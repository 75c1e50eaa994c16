/*
 * Refills three parallel lists of rivals, where one index stands for one player. For rivals by
 * country it posts the best score, fetches the rows and keeps those that qualify; for friends it
 * waits for the post to be done and then asks for the scores.
 */
#include "game/Scripts/OtherPage/Ranking/LoadListEnemy.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "game/Scripts/AdsManager/Classic/FacebookController.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/Wallet.h"

using namespace Modules;

COMPONENT(LoadListEnemy, Component) {}

void LoadListEnemy::CallStart() {
    fbNameEnemy.clear();
    fbHighScore.clear();
    fbAvatarEnemy.clear();
    if (countryEnemy == 1)
        ScoreServer::postBestScore({this, &LoadListEnemy::PostScoreWorld});
    else
        start(GetScoreFBNew());
}

void LoadListEnemy::PostScoreWorld() {
    ScoreServer::fetch(ScoreServer::List::Country, {this, &LoadListEnemy::keepRivals});
}

void LoadListEnemy::keepRivals(const std::vector<ScoreServer::Row>& rows) {
    for (const ScoreServer::Row& row : rows) {
        const auto score = engine::parseNumber<int>(row.score);
        // With a best score of 5000, a row of 4999 is dropped and one of 5000 stays. Text that
        // doesn't parse as a number is dropped too.
        if (!score || *score < totalScore)
            continue;
        fbNameEnemy.push_back(row.name);
        fbHighScore.push_back(float(*score));
        fbAvatarEnemy.push_back(row.picture);
    }
}

Routine LoadListEnemy::GetScoreFBNew() {
    // Cleared before the wait, since a flag left over from an earlier post would end it at once.
    FacebookController::shared().isPostDone = FacebookController::shared().isGetDone = false;
    FacebookController::shared().getEnemy = true;
    while (!FacebookController::shared().isPostDone)
        co_await waitSeconds(1);
    FacebookController::shared().GetScores();
}
