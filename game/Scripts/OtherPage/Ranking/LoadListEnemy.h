#pragma once

#include "game/Scripts/OtherPage/ScoreServer.h"

/// Fills the shared lists of rivals, of whom the run shows the nearest: the players of the same
/// country, or the friends, whose best score is at least the player's.
class LoadListEnemy final : public Component {
public:
    void onStart() override { CallStart(); }

    void CallStart();

private:
    void PostScoreWorld();
    void keepRivals(const std::vector<ScoreServer::Row>& rows);
    Routine GetScoreFBNew();
};
