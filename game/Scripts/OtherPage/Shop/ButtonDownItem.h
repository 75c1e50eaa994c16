#pragma once

#include "game/Prelude.h"

/// A row of a list that grows, when pressed, to show more. One row of a list is open at a time.
class ButtonDownItem final : public Component {
public:
    float minHeightItem = 80, maxHeightItem = 160;
    int timeRun = 10; ///< In steps.
    /// A row pressed below this height, on a screen of Modules::KTCScenes, pulls the list up as it
    /// opens.
    float pointWorld = -1;
    Ref<Object> arrow; ///< Turns over as the row opens.

    void onCreate() override;
    void onStep() override;

    void ButtonClick();
    void ButtonDown();
    void ButtonUp();

private:
    void finish();
    void holdList(bool isHeld);

    Ref<ScrollArea> myScrollrect;
    float originElas = 0, originDeceler = 0;
    bool statusOpen = false;
    int runTime = 0; ///< From 0, closed, to timeRun, open.
    int typeRun = 0; ///< 1 while it opens, -1 while it closes.
    bool pullUp = false;
};
