/*
 * Spends a held head start or score booster when its button is clicked during play. A click first
 * passes the tutorial's checks; spend then takes one item from the wallet, saves, starts the
 * power-up on the hero and closes the button once none is left. While the tutorial is pending, the
 * score booster is refused, and a head start is accepted only at its own step, where it also ends
 * the tutorial.
 */
#include "game/Scripts/MainGame/Hud/ButtonItemBuy.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"

namespace {

// The step at which HeroController::passBoardLesson leaves the guide when a head start is held.
constexpr int kHeadStartLesson = 5;
constexpr float kLastHintTime = 1;
constexpr float kFallTime = 0.45f;

} // namespace

COMPONENT(ButtonItemBuy, Component) {
    FIELDS(codeItem);
    HANDLERS(ClickButton, AddForeDown);
}

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play)
        return;
    if (codeItem == kHeadStart && Modules::allowUseHoverbike)
        useHeadStart();
    else if (codeItem == kScoreBooster && !Modules::isTutorialPending())
        spend(Modules::totalScoreBooster, Modules::SaveScoreBooster, TypeItems::scoreBooster);
}

void ButtonItemBuy::useHeadStart() {
    if (Modules::isTutorialPending()) {
        if (Modules::stepGuide != kHeadStartLesson)
            return;
        finishTutorial();
    }
    spend(Modules::totalHeadStart, Modules::SaveHeadStart, TypeItems::hoverbike);
}

void ButtonItemBuy::finishTutorial() {
    ++Modules::stepGuide;
    showTitle(partOf<Text>(Modules::panelGameGuide, "TextGuide"), AllLanguages::playBeginMove);
    partOf<Image>(Modules::panelGameGuide, "IconItemBuy").setEnabled(false);
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    invoke(&ButtonItemBuy::RemoveGuide, kLastHintTime);
}

void ButtonItemBuy::RemoveGuide() {
    Modules::panelGameGuide->setActive(false);
    PageMainGame::Instance->ShowMissionsChallenge();
}

// The count is a reference to the wallet's own number, so it must be lowered before save is
// called. With one item held, the label changes to 0, the power-up starts and the box closes.
void ButtonItemBuy::spend(int& held, void (*save)(), TypeItems powerUp) {
    if (held <= 0)
        return;
    --held;
    save();
    partOf<Text>(object(), "Number").format("{}", held);
    runHero().RunFunctionItem(powerUp, runHero().object().position().x, true);
    if (held == 0)
        closeBox(object());
}

// Each child of the container must carry a ButtonItemBuy, since the result is used unchecked.
// Buttons with the same code as this one stay where they are.
void ButtonItemBuy::AddForeDown() {
    for (Object& other : Modules::containButtonBuy->children())
        if (other.get<ButtonItemBuy>()->codeItem != codeItem)
            engine::Tween::moveLocalY(this, other, 0, kFallTime).ease(engine::Ease::OutBounce);
}

void ButtonItemBuy::refreshLock() {
    const bool isLocked = codeItem == kHeadStart && !Modules::allowUseHoverbike;
    auto& lock = partOf<Image>(object(), "IconLock");
    // Disabling the image does not hide the objects below it, so they are switched one by one.
    lock.setEnabled(isLocked);
    for (Object& child : lock.object().children())
        child.setActive(isLocked);
}
