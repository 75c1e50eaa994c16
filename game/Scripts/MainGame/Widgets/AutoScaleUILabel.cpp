/*
 * Recomputes the background's width from the text length in each frame and keeps the label
 * narrower or wider by the difference measured at the start.
 */
#include "game/Scripts/MainGame/Widgets/AutoScaleUILabel.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"

namespace {

/// In UTF-16 units: a character of four bytes counts twice.
int lengthOf(std::string_view text) {
    int length = 0;
    // Continuation bytes of UTF-8 add nothing, and a lead byte from 0xf0 adds 2.
    for (const unsigned char byte : text)
        length += ((byte & 0xc0) != 0x80) + (byte >= 0xf0);
    return length;
}

void setWidth(Object& object, float width) {
    // An unchanged width is not set again, as this runs every frame.
    if (object.size().x != width)
        object.setSize({width, object.size().y});
}

} // namespace

COMPONENT(AutoScaleUILabel, Component) {
    REQUIRED(background);
    FIELDS(widthStart, widthPerUnit);
}

void AutoScaleUILabel::onStart() {
    myText = object().get<Text>();
    // If the background starts at 120 and the label at 100, the difference is 20; with the default
    // fields, five characters then give 135 and 115.
    deltaWidth = background->size().x - object().size().x;
}

void AutoScaleUILabel::onFrame() {
    const float width = widthStart + widthPerUnit * float(lengthOf(myText->text));
    setWidth(*background, width);
    setWidth(object(), width - deltaWidth);
}
