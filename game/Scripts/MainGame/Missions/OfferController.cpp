/*
 * Moves a record from offered to in use and back, for whichever kind the subclass describes.
 * Opening the box shows the record in use or fetches an offer; the reply fills the box, and the
 * one button click accepts or cancels, depending on whether a record is in use.
 */
#include "game/Scripts/MainGame/Missions/OfferController.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/OtherPage/ScoreServer.h"

COMPONENT(OfferController, Component) {
    REQUIRED(messageBox, parentContent, textNoContent, buttonApply, buttonCancel);
    HANDLERS(ButtonApplyCancelClick, ButtonCloseClick);
}

void OfferController::StartShowMessage() {
    const Records state = records();
    // A stored record that no longer parses is dropped and saved as empty, so that a new offer can
    // take its place.
    if (!state.inUse.empty() && !SetValueContent(state.inUse)) {
        state.inUse.clear();
        state.save();
    }
    showView(!state.inUse.empty());
    if (state.inUse.empty())
        return requestOffer();
    state.acceptsAtOnce = false;
    state.resetProgress();
}

void OfferController::requestOffer() {
    ScoreServer::fetchOffer(records().link, {this, &OfferController::showOffer});
}

void OfferController::showOffer(const std::string& record) {
    const Records state = records();
    if (!state.inUse.empty()) // Another was accepted while this one was on its way.
        return;
    // An offer equal to the completed record counts as no content, so the same one cannot be
    // played twice in a row.
    const bool isValid = record != state.completed && SetValueContent(record);
    showView(isValid);
    if (!isValid)
        return;
    state.offered = record;
    if (state.acceptsAtOnce)
        accept();
}

void OfferController::ButtonApplyCancelClick() {
    // With no content on show there is nothing to accept, so the button just closes the box.
    if (!parentContent->isActive())
        return ButtonCloseClick();
    Modules::playButtonSound();
    if (records().inUse.empty())
        accept();
    else
        cancel();
}

void OfferController::accept() {
    const Records state = records();
    // The record must be in use before resetProgress runs, because that parses the record in use.
    state.inUse = state.offered;
    state.save();
    state.resetProgress();
    state.acceptsAtOnce = false;
    showView(true);
}

/// The box goes on showing the cancelled record, as its offer, until the next arrives.
void OfferController::cancel() {
    const Records state = records();
    state.offered = std::exchange(state.inUse, "");
    state.save();
    showView(true);
    requestOffer();
}

void OfferController::ButtonCloseClick() {
    records().save();
    Modules::playButtonSound();
    closeBox(messageBox);
}

// The buttons follow inUse, not the argument, so callers change inUse before they call this.
void OfferController::showView(bool hasContent) {
    parentContent->setActive(hasContent);
    textNoContent->setActive(!hasContent);
    buttonApply->setActive(records().inUse.empty());
    buttonCancel->setActive(!records().inUse.empty());
}
