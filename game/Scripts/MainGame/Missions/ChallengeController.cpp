/*
 * Plugs the challenge's saved state and its display into the offer flow of the base class, which
 * calls records() for the state and SetValueContent to check and show a record.
 */
#include "game/Scripts/MainGame/Missions/ChallengeController.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Missions.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/MainGame/Missions/MissionProgress.h"
#include "game/Scripts/MainGame/Missions/OfferRecords.h"
#include "platform/Settings.h"

using namespace Modules;

COMPONENT(ChallengeController, OfferController) {
    REQUIRED(textValueText);
}

// The strings and the flag are bound by reference, so what the base class writes here changes the
// Modules variables themselves.
OfferController::Records ChallengeController::records() const {
    return {.inUse = dataChallengeUse,
            .offered = dataChallengeNew,
            .completed = dataChallengeOld,
            .acceptsAtOnce = autoGetChallenge,
            .link = settings().classic.linkGetChallenge,
            .save = SaveDataChallenge,
            .resetProgress = ResetChallenge};
}

bool ChallengeController::SetValueContent(std::string_view record) {
    const auto challenge = ChallengeRecord::parse(record);
    // Only the letters are shown.
    if (challenge)
        textValueText->setText(engine::join(challenge->letters, ""));
    return challenge.has_value();
}
