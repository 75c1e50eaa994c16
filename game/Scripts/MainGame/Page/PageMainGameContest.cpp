#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MainGame/Popups/MessageSaveMe.h"

namespace {

constexpr float kCollapseTime = 1;

void showTimeLeft(Text& label, std::chrono::milliseconds left) {
    const auto days = std::chrono::floor<std::chrono::days>(left);
    const std::chrono::hh_mm_ss rest(left - days);
    const auto hours = rest.hours().count(), minutes = rest.minutes().count(),
               seconds = rest.seconds().count();
    if (days.count() > 0)
        label.format("{}D:{:02}H:{:02}M:{:02}S", days.count(), hours, minutes, seconds);
    else
        label.format("{:02}H:{:02}M:{:02}S", hours, minutes, seconds);
}

} // namespace

void PageMainGame::UpdateCountdownAvailable() {
    const auto left = Modules::eventTimer - Time::utcNow();
    showTimeLeft(*eventTimer, std::max(left, left.zero()));
    if (left > left.zero() || std::exchange(hasContestEnded_, true))
        return;
    Modules::speedGame = 0;
    runHero().CallAniMenu(runHero().aniDieFront, 1, false);
    invoke(&PageMainGame::EventPlayerDie, kCollapseTime);
}

void PageMainGame::EventPlayerDie() {
    mesSaveMeBox->get<MessageSaveMe>()->close();
    Modules::HandleGameOver();
}
