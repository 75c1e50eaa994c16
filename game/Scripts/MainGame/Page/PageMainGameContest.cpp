/*
 * Shows the time left in a contest and ends the run once when it is up: the hero stops and falls,
 * and the game is over a moment later.
 */
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MainGame/Popups/MessageSaveMe.h"
#include "game/UISystem/Utilities/Countdown.h"

namespace {

constexpr float kCollapseTime = 1;

} // namespace

void PageMainGame::UpdateCountdownAvailable() {
    const auto left = Modules::eventTimer - Time::utcNow();
    const auto none = decltype(left)::zero();
    // Clamped, so the clock stays at zero after the end.
    eventTimer->setText(unitClockText(std::max(left, none)));
    // The first call without time left finds the flag false, sets it and goes on; later calls
    // return here.
    if (left > none || std::exchange(hasContestEnded_, true))
        return;
    Modules::speedGame = 0;
    runHero().CallAniMenu(runHero().aniDieFront, 1, false);
    invoke(&PageMainGame::EventPlayerDie, kCollapseTime);
}

void PageMainGame::EventPlayerDie() {
    mesSaveMeBox->get<MessageSaveMe>()->close();
    Modules::HandleGameOver();
}
