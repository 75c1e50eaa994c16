// The classic score server's plain-text lists and offers.

#include "game/Scripts/MainGame/Missions/OfferRecords.h"
#include "game/Scripts/OtherPage/ScoreServer.h"
#include "tests/fuzz/FuzzInput.h"

FUZZ_TARGET(text) {
    for (const ScoreServer::Row& row : ScoreServer::parseRows(text))
        (void)row.hasPicture();
    (void)MissionRecord::parse(text);
    (void)ChallengeRecord::parse(text);
}
