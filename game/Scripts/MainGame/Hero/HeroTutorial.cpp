// The tutorial's steps: left, right, up, down, the hoverboard, and the head start if one is held.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/RunEffects.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/Localization/AllLanguages.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MainGame/RunQueries.h"

namespace {

// Modules::stepGuide indexes the table below, so the order of its rows is the order of the
// lessons. A row's text and arrow belong to the step that follows it, because they are shown once
// the awaited move has been made.
struct Lesson {
    HeroController::Move awaited = HeroController::Move::None;
    ClassicText nextText;
    std::optional<float> nextArrow; ///< Degrees from pointing left.
};

// At step 0, a Left move shows playSwipeRight and turns the arrow by 180 degrees, from left to
// right.
constexpr Lesson kLessons[]{
    {HeroController::Move::Left, AllLanguages::playSwipeRight, 180},
    {HeroController::Move::Right, AllLanguages::playSwipeUp, 270},
    {HeroController::Move::Up, AllLanguages::playSwipeDown, 90},
    {HeroController::Move::Down, AllLanguages::playUseHoverboard, std::nullopt},
};

Object& guidePart(std::string_view name) {
    return *Modules::panelGameGuide->find(name);
}

void say(const ClassicText& text) {
    guidePart("TextGuide").get<Text>()->setText(text.now());
}

} // namespace

void HeroController::advanceGuide(Move move) {
    // Steps from kBoardLesson on have no row in the table, so this test must come before the
    // lookup.
    if (!Modules::isTutorialPending() || Modules::stepGuide >= kBoardLesson)
        return;
    const Lesson& lesson = kLessons[Modules::stepGuide];
    if (move != lesson.awaited)
        return;
    say(lesson.nextText);
    // A row without an arrow hides it, and the angle of 0 set next is then never seen.
    guidePart("ArrowGuide").setActive(lesson.nextArrow.has_value());
    guidePart("ArrowGuide").setLocalAngles({0, 0, lesson.nextArrow.value_or(0)});
    if (++Modules::stepGuide == kBoardLesson)
        PageMainGame::Instance->ResetDoubleTap();
}

// Ends the tutorial, unless a head start is held. In that case gameGuide stays unsaved here, and
// ButtonItemBuy ends the tutorial when the head start is spent.
void HeroController::passBoardLesson() {
    constexpr float kFarewellSeconds = 1;
    ++Modules::stepGuide;
    if (Modules::totalHeadStart > 0) {
        Modules::SetAllowHoverbike(true);
        guidePart("IconItemBuy").get<Image>()->setEnabled(true);
        return say(AllLanguages::playUseHoverbike);
    }
    say(AllLanguages::playBeginMove);
    Modules::gameGuide = "NO";
    // Saved at once, not after the farewell, so leaving the run during that second does not lose
    // it.
    Modules::SaveGameGuide();
    Modules::tutorialjustOver = true;
    invoke(&HeroController::RemoveGuide, kFarewellSeconds);
    start(PageMainGame::Instance->ShowAdInGameplay());
}

void HeroController::RemoveGuide() {
    Modules::panelGameGuide->setActive(false);
    PageMainGame::Instance->ShowMissionsChallenge();
}
