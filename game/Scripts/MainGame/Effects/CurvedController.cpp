/*
 * Moves the bend along two sines of one shared counter, whose different rates keep x and y out of
 * step. The counter stops when the run does, so the bend holds its place.
 */
#include "game/Scripts/MainGame/Effects/CurvedController.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/MainGame/RunQueries.h"

COMPONENT(CurvedController, Component) {
    REQUIRED(myCurved);
    FIELDS(minXBend, maxXBend, minYBend, maxYBend, oscillationSpeed);
}

void CurvedController::onFrame() {
    constexpr float kRateX = 0.7f, kRateY = 0.5f;
    if (Run::isPlaying())
        timeCounter += Time::delta() * oscillationSpeed;
    const Vec2 bend{swing(minXBend, maxXBend, kRateX), swing(minYBend, maxYBend, kRateY)};
    myCurved->bend = Modules::curvedWorld != 0 ? bend : Vec2(0);
}

float CurvedController::swing(float least, float most, float rate) const {
    // Maps the sine from -1..1 to 0..1; at counter 0 the result is the midpoint.
    return std::lerp(least, most, (std::sin(rate * timeCounter) + 1) / 2);
}
