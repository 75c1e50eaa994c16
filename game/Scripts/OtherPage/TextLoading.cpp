/*
 * Animates the loading text with a repeating timer that rewrites the word and its dots.
 */
#include "game/Scripts/OtherPage/TextLoading.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"

namespace {

constexpr float kFirstDotSeconds = 0.25f;
constexpr float kDotSeconds = 1;
constexpr int kMostDots = 3;

} // namespace

COMPONENT(TextLoading, Component) {
    REQUIRED(textLoading);
}

void TextLoading::CallStart() {
    originText = AllLanguages::topLoading.now();
    numDots = 0;
    showTitle(textLoading, originText);
    // A second CallStart would otherwise leave two timers adding dots.
    cancelInvokes();
    invokeRepeating(&TextLoading::UpdateText, kFirstDotSeconds, kDotSeconds);
}

void TextLoading::UpdateText() {
    // The count runs 1, 2, 3, 0 and round again.
    numDots = (numDots + 1) % (kMostDots + 1);
    showTitle(textLoading, originText + std::string(numDots, '.'));
}
