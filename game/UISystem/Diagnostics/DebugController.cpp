/*
 * Adds a frame-rate line to an on-screen text once a second, and cuts that text back to its newest
 * 30 lines every three seconds. The text is also put in Modules::textDebug, so lines from other
 * code are trimmed with it.
 */
#include "game/UISystem/Diagnostics/DebugController.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/SceneRefs.h"

namespace {

constexpr float kFrameRatePeriod = 1;
constexpr float kTrimPeriod = 3;
constexpr float kSmoothing = 0.2f;
constexpr int kMostLines = 30;

} // namespace

COMPONENT(DebugController, Component) {
    REQUIRED(textDebug);
    FIELDS(checkFPS);
}

void DebugController::onCreate() {
    Modules::textDebug = textDebug;
}

void DebugController::onStart() {
    if (checkFPS)
        invokeRepeating(&DebugController::AppendFrameRate, kFrameRatePeriod, kFrameRatePeriod);
    invokeRepeating(&DebugController::Trim, kTrimPeriod, kTrimPeriod);
}

void DebugController::onFrame() {
    // Moves a fifth of the way to the newest frame time: 0.02 s followed by a 0.07 s frame gives
    // 0.03 s.
    smoothDelta_ = engine::mix(smoothDelta_, Time::realDelta(), kSmoothing);
}

void DebugController::AppendFrameRate() {
    textDebug->text += fmt::format("\nFPS:{}", 1 / smoothDelta_);
}

// Whole lines go from the top, so 32 lines lose the first two.
void DebugController::Trim() {
    std::string& text = textDebug->text;
    for (auto lines = std::ranges::count(text, '\n') + 1; lines > kMostLines; --lines)
        text.erase(0, text.find('\n') + 1);
}
