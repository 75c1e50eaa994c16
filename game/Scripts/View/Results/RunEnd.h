#pragma once

#include "game/Prelude.h"

/// The roads from a finished run through its pages and back into the next run.
namespace RunEnd {

/// Switches a classic page's container on and starts the page.
template <class Page>
void openPage(Ref<Object> container) {
    container->setActive(true);
    container->getBelow<Page>()->CallStart();
}

/// The mystery boxes if the run won any, else the result screen. Either way the run is reported.
void showBoxesOrResult();

/// Shows the run scene's menu, on a new track if the last run is over.
void returnToMenu();
/// The same, with the next run starting by itself.
void playAgain();

} // namespace RunEnd
