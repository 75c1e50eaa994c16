/*
 * Runs one tab of wares, with the kind of ware left to the virtual methods. open starts a routine
 * that builds the thumbnails step by step, and shows the pick at once; pick moves indexChoose and
 * refreshes both. ButtonCoinClick pays if needed, then updates the shared selection through the
 * references in choice. While colorOrigin holds a value, an error is on the label and the button
 * ignores clicks.
 */
#include "game/Scripts/OtherPage/Heroes/Shelf.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/OtherPage/ClassicStorePage.h"
#include "game/Scripts/OtherPage/Heroes/ChangeImageClick.h"

namespace {

constexpr float kErrorSeconds = 1;

void showSale(Image& badge, const Asset<Sprite>& icon) {
    badge.sprite = icon;
    badge.setEnabled(bool(icon));
}

} // namespace

COMPONENT(Shelf, Component) {
    REQUIRED(itemTemp, content, textNote, textValue, iconSale, iconPrice);
    FIELDS(colorError);
    HANDLERS(ButtonCoinClick);
}

void Shelf::pickWhatIsInUse() {
    // The first ware stays picked when no id matches.
    indexChoose = 0;
    for (size_t index = 0; index < choice().templates.size(); ++index)
        if (ware(index).id == choice().inUse)
            indexChoose = index;
}

void Shelf::open() {
    // Ends a build still in progress, which would otherwise go on adding thumbnails to the emptied
    // row.
    stopRoutines();
    content->destroyChildren();
    start(addThumbnails());
    showPick();
}

/// One a step, since a hero is a large thing to copy.
Routine Shelf::addThumbnails() {
    Ref<Object> picked;
    for (size_t index = 0; index < choice().templates.size(); ++index) {
        auto& thumbnail = instantiate(itemTemp->get<ChangeImageClick>(), content);
        thumbnail.object().name = choice().templates[index]->name;
        thumbnail.index = index;
        showSale(*thumbnail.iconSale, ware(index).iconSale);
        addThumbnailModel(index, *thumbnail.stand);
        // indexChoose is read afresh at each step, so a pick made while the row is still growing
        // lights the right thumbnail.
        thumbnail.showPicked(index == indexChoose);
        if (index == indexChoose)
            picked = thumbnail.object();
        co_await nextStep();
    }
    if (picked)
        content->getAbove<ScrollArea>()->reveal(*picked);
}

void Shelf::pick(size_t index) {
    Modules::playButtonSound();
    indexChoose = index;
    showPick();
    for (const Ref<ChangeImageClick>& thumbnail : content->getAllBelow<ChangeImageClick>())
        thumbnail->showPicked(thumbnail->index == index);
}

void Shelf::showPick() {
    showLarge(indexChoose);
    showSale(*iconSale, ware(indexChoose).iconSale);
    showNote(textNote, ware(indexChoose).note);
    ResetValueOrigin();
}

void Shelf::showValue() {
    const Ware picked = ware(indexChoose);
    iconPrice->setActive(!owns(picked.id));
    if (picked.id == choice().inUse)
        showTitle(textValue, AllLanguages::heroSelected);
    else if (owns(picked.id))
        showTitle(textValue, AllLanguages::heroUnlocked);
    else
        showTitle(textValue, std::to_string(roundToLong(picked.cost)));
}

// What is in use counts as owned even when the list lacks it.
bool Shelf::owns(const std::string& id) const {
    return id == choice().inUse || std::ranges::count(choice().owned, id) > 0;
}

// Adds and saves only a new id, so keeping one twice leaves no duplicate.
void Shelf::keep(const std::string& id) const {
    if (std::ranges::count(choice().owned, id) > 0)
        return;
    choice().owned.push_back(id);
    choice().saveOwned();
}

void Shelf::ButtonCoinClick() {
    if (colorOrigin)
        return;
    Modules::playButtonSound();
    const Ware picked = ware(indexChoose);
    if (!owns(picked.id)) {
        // Price and balance are compared in whole coins: a cost of 500 is refused at 499 coins,
        // and leaves 0 of 500.
        if (Modules::totalCoin < roundToLong(picked.cost))
            return ShowMessageError();
        object().getAbove<ClassicStorePage>()->pay(roundToLong(picked.cost));
    }
    keep(std::exchange(choice().inUse, picked.id)); // What was in use may never have been bought.
    keep(picked.id);
    choice().saveInUse();
    Modules::statusGame = StatusGame::over; // So that the run page makes its hero anew.
    showValue();
}

void Shelf::ShowMessageError() {
    colorOrigin = std::exchange(textValue->color, colorError);
    iconPrice->setActive(false);
    showTitle(textValue, AllLanguages::heroNotEnough);
    invoke(&Shelf::ResetValueOrigin, kErrorSeconds);
}

void Shelf::ResetValueOrigin() {
    // An error shown at 0 s and ended early by a pick leaves a timer due at 1 s. Without the
    // cancel, that timer would cut short a second error shown at 0.6 s.
    cancelInvokes();
    // With no error showing, colorOrigin is empty and the label keeps its present colour.
    textValue->color = std::exchange(colorOrigin, {}).value_or(textValue->color);
    showValue();
}
