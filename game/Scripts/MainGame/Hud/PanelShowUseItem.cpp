/*
 * Counts a power-up down in steps, shown by a bar and a label, and takes it off the hero at the
 * end. onStep drives this: it counts while isCounting allows, then closes the box and schedules
 * DestroyPanel, which removes the power-up, closes the gap in the slots and destroys the object.
 * RemovePanel ends the count early, and ResetTime can restart it even during the closing delay. A
 * cancelled panel is destroyed directly, without taking off the power-up or closing the gap.
 */
#include "game/Scripts/MainGame/Hud/PanelShowUseItem.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"

namespace {

constexpr int kBlinkFromSecond = 5;
constexpr int kBlinkSteps = 20; ///< 0.4 s hidden, then as long shown.
constexpr float kClosingTime = 0.3f;

/// A flight ends by itself, when it finds its panel gone.
void takeOff(TypeItems powerUp, HeroController& hero) {
    switch (powerUp) {
    case TypeItems::sneaker:
        return hero.RemovePowerItem();
    case TypeItems::magnet:
        return hero.RemoveMagnetItem(true);
    case TypeItems::xpoint:
        return hero.RemoveXPointItem();
    case TypeItems::shield:
        return hero.RemoveSkisItem(true);
    case TypeItems::invisibility:
        return hero.RemoveInvisibilityItem(true);
    case TypeItems::blaster:
        return hero.RemoveBlaster(true);
    default:
        return;
    }
}

} // namespace

COMPONENT(PanelShowUseItem, Component) {
    REQUIRED(imgProgressBar, timerTxt);
}

Ref<PanelShowUseItem> PanelShowUseItem::of(TypeItems codeItem) {
    // A destroyed panel can still be among the children, and returning it would restart a timer
    // that is about to vanish.
    for (Object& child : Modules::containMesItems->children())
        if (const auto panel = child.get<PanelShowUseItem>();
            panel->codeItemNow == codeItem && !child.isDoomed())
            return panel;
    return {};
}

void PanelShowUseItem::ResetTime(Vec2 newTime) {
    // If the panel is already closing, the scheduled DestroyPanel would otherwise remove it soon
    // after its new start.
    cancelInvoke(&PanelShowUseItem::DestroyPanel);
    handleContent = true;
    timeUseItem = newTime;
    // The time is drawn between the two limits and rounded to whole seconds before it becomes
    // steps.
    totalTime = Modules::SecondsToTimePerFrame(roundToInt(Random::range(newTime.x, newTime.y)));
    runTimeCool = 0;
    imgProgressBar->fillAmount = 1;
}

void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    // A full count sends the next onStep to its closing branch, so the panel leaves the same way
    // as one that ran out.
    runTimeCool = totalTime;
}

void PanelShowUseItem::onStep() {
    if (isCancelled()) {
        object().destroy();
    } else if (runTimeCool < totalTime) {
        // The bool adds 1 or 0, so a paused power-up keeps its count. The branch's condition also
        // means that totalTime is above zero in the division.
        runTimeCool += isCounting();
        imgProgressBar->fillAmount = float(totalTime - runTimeCool) / float(totalTime);
        showSecondsLeft();
    } else if (!isInvoking(&PanelShowUseItem::DestroyPanel)) {
        imgProgressBar->fillAmount = 0;
        closeBox(object());
        invoke(&PanelShowUseItem::DestroyPanel, kClosingTime);
    }
}

bool PanelShowUseItem::isCancelled() const {
    const bool endsOnTrampoline =
        codeItemNow == TypeItems::blaster || codeItemNow == TypeItems::shield;
    return Modules::statusGame == StatusGame::over || (Modules::useTrampoline && endsOnTrampoline);
}

/// A flight has its own clock, and stops those of the other power-ups.
bool PanelShowUseItem::isCounting() const {
    if (codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike)
        return true;
    const bool isFlying = Modules::useRocket || Modules::useTrampoline || Modules::useCable;
    return !isFlying && Modules::statusGame == StatusGame::play;
}

void PanelShowUseItem::DestroyPanel() {
    if (handleContent)
        takeOff(codeItemNow, runHero());
    closeGap();
    object().destroy();
}

void PanelShowUseItem::closeGap() const {
    for (Object& child : Modules::containMesItems->children()) {
        int& slot = child.get<PanelShowUseItem>()->numberSlot;
        // When slot 1 goes, slot 3 becomes 1 and slot 5 becomes 3, while slot 2 stays.
        if (slot > numberSlot && slot % 2 == numberSlot % 2)
            slot -= 2;
    }
}

void PanelShowUseItem::ResetTimer() {
    // A value that differs from any real count of seconds, so the label is written even if the
    // number is the same as before.
    timer = -1;
    showSecondsLeft();
}

/// The label follows the panel's own count, so it stands still whenever the power-up does.
void PanelShowUseItem::showSecondsLeft() {
    const int stepsLeft = totalTime - runTimeCool;
    if (const int shown = Modules::SecondsShownFor(stepsLeft); std::exchange(timer, shown) != shown)
        timerTxt->format("{}", shown);
    // From the moment it shows 5 it blinks, hidden first, and it is shown at the end and while
    // it stands still.
    const int blinking = Modules::SecondsToTimePerFrame(kBlinkFromSecond) - stepsLeft;
    const bool isBlinking = isCounting() && blinking >= 0 && stepsLeft > 0;
    // While it blinks, steps 0 to 19 give 0 and hide the label, and steps 20 to 39 give 1 and show
    // it.
    timerTxt->setEnabled(!isBlinking || blinking / kBlinkSteps % 2 == 1);
}
