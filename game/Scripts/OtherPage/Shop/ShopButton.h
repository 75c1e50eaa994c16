#pragma once

#include "game/Scripts/Localization/AllLanguages.h"

/// The buy button of a row in the classic shop. It charges what the row's price label says, or
/// tells for a moment why it cannot.
class ShopButton : public Component {
public:
    Ref<Text> textCost;
    Ref<Text> textNote;     ///< The error, which shows in place of...
    Ref<Object> usualState; ///< ...the row's total or level.

    void ButtonClick();

protected:
    /// Why no more can be bought at any price, if that is so.
    virtual std::optional<ClassicText> refusal() const = 0;
    virtual void deliver() = 0;

private:
    void ShowError(const ClassicText& error);
    void ReturnValueTotal();
};
