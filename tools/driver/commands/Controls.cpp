/*
 * Taps a control by name, and lists what can be pressed and read at the moment. The lists go into
 * the command's answer, with places in whole pixels.
 */
#include "engine/ui/Inspection.h"
#include "tools/driver/Command.h"
#include "tools/driver/Pointer.h"

using namespace engine;

namespace {

const Command tapCommand("tap", [](Call call) { tap(call.driver, call.arguments.rest()); });

const Command controlsCommand("controls", [](Call call) {
    Json controls = Json::array();
    for (const ControlReport& control : pressableControls())
        controls.push(Json::object({{"name", control.name},
                                    {"label", control.label},
                                    {"x", roundToInt(control.pixel.x)},
                                    {"y", roundToInt(control.pixel.y)}}));
    call.answer.set("controls", controls);
});

// A text that overflows or lacks a glyph is in both lists, so "flawed" is always a part of
// "texts".
const Command textsCommand("texts", [](Call call) {
    Json texts = Json::array();
    Json flawed = Json::array();
    for (const TextReport& text : readableTexts()) {
        texts.push(text.text);
        if (text.overflows || text.lacksGlyph)
            flawed.push(text.text);
    }
    call.answer.set("texts", texts).set("flawed", flawed);
});

} // namespace
