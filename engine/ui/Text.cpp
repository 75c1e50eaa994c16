#include "engine/ui/Text.h"

#include "engine/content/Register.h"

namespace engine {

COMPONENT(Text, Graphic) {
    FIELDS(text, key, font, fontSize, minFontSize, lineHeight, align, wrap, tags, fit, maxWidth);
    FIELDS(outline, outlineColor, shadow, shadowColor);
}

void Text::setText(std::string_view value) {
    text = value;
    key.clear();
}

void Text::setKey(std::string_view value) {
    key = value;
}

} // namespace engine
