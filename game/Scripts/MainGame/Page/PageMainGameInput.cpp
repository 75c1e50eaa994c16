/*
 * Turns presses on the run's screen into hero actions. InputButtonDown notes where a press began
 * and spots a double tap; InputButtonStay then measures the held pointer against that point until
 * the swipe is long enough. The two share startPos and firstSwipe, so a press must come before its
 * swipe. Distances are set in reference-screen pixels and scaled to the display.
 */
#include "engine/scene/Input.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"

namespace {

constexpr float kDoubleTapReach = 25;
constexpr float kDoubleTapTime = 0.25f;

Vec2 pointer() {
    return service<engine::Input>().pointer();
}

/// The display's pixels for each of the reference screen's.
Vec2 pixelScale() {
    return service<engine::Display>().size / Modules::KTCScenes;
}

} // namespace

void PageMainGame::InputButtonDown() {
    if (Time::scale() == 0)
        return;
    startPos = pointer();
    firstSwipe = true;
    // With a display twice as wide as the reference screen, the second tap may land up to 50
    // pixels from the first.
    if (oldTap && glm::distance(*oldTap, startPos) <= kDoubleTapReach * pixelScale().x) {
        doubleTap();
    } else {
        oldTap = startPos;
        invoke(&PageMainGame::ResetDoubleTap, kDoubleTapTime);
    }
}

void PageMainGame::doubleTap() {
    ResetDoubleTap();
    if (Modules::isMultiPlayer && !Modules::useShield && Modules::statusGame != StatusGame::over)
        runHero().UseSkiinMultiPlayer();
    else
        runHero().UseSkis();
}

void PageMainGame::InputButtonStay() {
    const Vec2 travel = pointer() - startPos;
    const Vec2 length = glm::abs(travel);
    const Vec2 needed = Vec2(minSwipeDistX, minSwipeDistY) * pixelScale();
    const bool isSideways = length.x > length.y;
    // Only the longer axis is tested: a travel of (60, -20) must beat needed.x and ignores y.
    // firstSwipe lets one press give one move, however long it is held.
    if (!firstSwipe || (isSideways ? length.x <= needed.x : length.y <= needed.y))
        return;
    firstSwipe = false;
    HeroController& hero = runHero();
    if (isSideways)
        travel.x > 0 ? hero.MoveRight(true) : hero.MoveLeft(true);
    else
        travel.y > 0 ? hero.MoveUp(true) : hero.MoveDown(true);
}

void PageMainGame::ButtonBlasterClick() {
    runHero().UseBlaster();
}
