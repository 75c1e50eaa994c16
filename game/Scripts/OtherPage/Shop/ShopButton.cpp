/*
 * Carries out a purchase in a fixed order: the coins are checked, then refusal, and only then does
 * the price get paid and deliver run. A failed check charges nothing and swaps the row's usual
 * text for an error for a second.
 */
#include "game/Scripts/OtherPage/Shop/ShopButton.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/OtherPage/ClassicStorePage.h"

namespace {

constexpr float kErrorSeconds = 1;

} // namespace

COMPONENT(ShopButton, Component) {
    REQUIRED(textCost, textNote, usualState);
    HANDLERS(ButtonClick);
}

void ShopButton::ButtonClick() {
    Modules::playButtonSound();
    const int price = Modules::IntParseFast(textCost->text);
    if (Modules::totalCoin < price)
        return ShowError(AllLanguages::shopNotEnough);
    if (const auto reason = refusal())
        return ShowError(*reason);
    // The price was read before deliver, which may change the label to the next price.
    object().getAbove<ClassicStorePage>()->pay(price);
    deliver();
}

void ShopButton::ShowError(const ClassicText& error) {
    showNote(textNote, error);
    textNote->object().setActive(true);
    usualState->setActive(false);
    // Without this, the timer of an earlier error would cut a new one short.
    cancelInvokes();
    invoke(&ShopButton::ReturnValueTotal, kErrorSeconds);
}

void ShopButton::ReturnValueTotal() {
    textNote->object().setActive(false);
    usualState->setActive(true);
}
