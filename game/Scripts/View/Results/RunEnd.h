#pragma once

#include "game/Scripts/Generals/Sounds.h"

/// The roads from a finished run through its pages and back into the next run.
namespace RunEnd {

/// Switches a classic page's container on and starts the page.
template <class Page>
void openPage(Ref<Object> container) {
    container->setActive(true);
    container->getBelow<Page>()->CallStart();
}

/// What a button does that leads from the container `left` to another page.
template <class Page>
void turnTo(Ref<Object> container, Ref<Object> left) {
    Modules::playButtonSound();
    left->setActive(false);
    openPage<Page>(container);
}

/// The mystery boxes if the run won any, else the result screen. Either way the run is reported.
void showBoxesOrResult();

/// Shows the run scene's menu, on a new track if the last run is over.
void returnToMenu();
/// The same, with the next run starting by itself.
void playAgain(const Asset<Sound>& sound = Modules::audioTapPlay);

} // namespace RunEnd
