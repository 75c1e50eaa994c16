#pragma once

#include "game/Prelude.h"
#include "game/Scripts/MainGame/TypeItems.h"

/// A button that spends a head start or a score booster during the run.
class ButtonItemBuy final : public Component {
public:
    static constexpr std::string_view kHeadStart = "headStart";
    static constexpr std::string_view kScoreBooster = "scoreBooster";

    std::string codeItem;

    void ClickButton();
    /// Lets the other button fall into the place that this one leaves.
    void AddForeDown();
    void RemoveGuide();

    /// Shows the padlock on a head start that may not be used now.
    void refreshLock();

private:
    void useHeadStart();
    void finishTutorial();
    void spend(int& held, void (*save)(), TypeItems powerUp);
};
