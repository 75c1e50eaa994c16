#pragma once

#include "game/Prelude.h"
#include "game/Scripts/MainGame/TypeItems.h"

/// One panel of the power-up bar. Its count of steps is the power-up's real timer: when that runs
/// out, the panel takes the power-up off the hero and removes itself.
class PanelShowUseItem final : public Component {
public:
    int numberSlot = 0; ///< Odd and even slots close their gaps separately.
    TypeItems codeItemNow = TypeItems::coin;
    Vec2 timeUseItem{0}; ///< The least and the most seconds.
    int totalTime = 0;
    int runTimeCool = 0;
    Ref<Image> imgProgressBar;
    Ref<Text> timerTxt;

    /// The panel that times this power-up, if there is one.
    static Ref<PanelShowUseItem> of(TypeItems codeItem);

    void onStep() override;

    /// Starts the time anew, even while the panel is closing.
    void ResetTime(Vec2 newTime);
    /// Shows the seconds label anew, after a new time.
    void ResetTimer();
    /// Closes at the next step; the power-up comes off only with `handleContentInput`.
    void RemovePanel(bool handleContentInput);

private:
    bool isCancelled() const;
    bool isCounting() const;
    void DestroyPanel();
    void closeGap() const;
    void showSecondsLeft();

    int timer = 0; ///< The seconds shown.
    bool handleContent = true;
};
