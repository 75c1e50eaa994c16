/*
 * Keeps one card of the row in front. The cards lie evenly spaced on a scale from 0 to 1, and
 * scroll_pos holds the chosen place on it, set by dragging the bar or by WhichBtnClicked. Each
 * frame turns that place into the nearest card, eases the released bar toward it and brings the
 * card forward.
 */
#include "game/Scripts/View/Widgets/swipe.h"

#include "engine/content/Register.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace {

constexpr float kShareOfAFrame = 0.1f;
constexpr float kAsideScale = 0.8f;

} // namespace

COMPONENT(swipe, Component) {
    REQUIRED(scrollbar, homeScreen, imageContent, backGroundImage, backgroundList);
    FIELDS(environmentPrefab);
    HANDLERS(WhichBtnClicked);
}

void swipe::onStart() {
    scrollbar->setValue(0);
}

void swipe::onFrame() {
    if (!homeScreen->isEnabled())
        return;
    const bool isHeld = service<engine::Input>().isPointerDown();
    if (isHeld)
        scroll_pos = scrollbar->value;
    const std::optional<int> card = nearestCard();
    if (!card)
        return;
    // Covers a tenth of the remaining way each frame: from 0 toward 0.5 the bar goes to 0.05, then
    // to 0.095.
    if (!isHeld)
        scrollbar->setValue(std::lerp(scrollbar->value, float(*card) * spacing(), kShareOfAFrame));
    bringForward(*card);
}

void swipe::WhichBtnClicked(Ref<Button> button) {
    scroll_pos = float(button->object().siblingIndex()) * spacing();
}

float swipe::spacing() const {
    // Five cards lie 0.25 apart. The lower limit of 1 avoids a division by zero for a single card.
    return 1 / float(std::max(object().childCount() - 1, 1));
}

std::optional<int> swipe::nearestCard() const {
    // With five cards, card 1 owns the places between 0.125 and 0.375, both ends excluded.
    for (int card = 0; card < object().childCount(); ++card)
        if (std::abs(scroll_pos - float(card) * spacing()) < spacing() / 2)
            return card;
    return std::nullopt;
}

void swipe::bringForward(int card) {
    for (Object* each : {&object().child(card), &imageContent->child(card)})
        each->setLocalScale(glm::mix(each->localScale(), Vec3(1), kShareOfAFrame));
    // There must be a sprite for each card, because `at` throws past the end of the list.
    backGroundImage->sprite = backgroundList.at(card);
    for (int index = 0; index < int(environmentPrefab.size()); ++index)
        environmentPrefab[index]->setLocalScale(index == card ? 1 : kAsideScale);
}
