/*
 * Shows a string that is set directly or looked up by key. prepare() looks the key up again when
 * the string table's revision changes, arrange() fits the object to the laid-out text, and
 * layout() sets the type again only when the text or its format has changed.
 */
#include "engine/ui/Text.h"

#include "engine/content/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/paint/TextPainter.h"
#include "engine/ui/text/Typesetter.h"
#include "engine/ui/text/Utf8.h"

namespace engine {

COMPONENT(Text, Graphic) {
    FIELDS(text, key, font, fontSize, minFontSize, lineHeight, align, wrap, tags, fit, maxWidth);
    FIELDS(outline, outlineColor);
}

void Text::setText(std::string_view value) {
    text = value;
    // With a key left in place, prepare() would overwrite this text at the next revision.
    key.key.clear();
}

void Text::setKey(std::string_view value) {
    key.key = value;
    text = key.text();
}

const TextLayout& Text::layout() {
    const TextFormat wanted = currentFormat();
    if (laidOutFormat_ != wanted || laidOutText_ != text) {
        laidOutFormat_ = wanted;
        laidOutText_ = text;
        service<Typesetter>().set(text, wanted, layout_);
    }
    return layout_;
}

Vec2 Text::origin() const {
    const Rect rect = object().rect();
    return rect.min + rect.size() * align.share;
}

std::string Text::plainText() const {
    Markup markup;
    markup.read(text, tags);
    return encodeUtf8(markup.letters);
}

void Text::prepare() {
    if (key.empty())
        return;
    const int revision = service<StringTable>().revision();
    if (std::exchange(localeRevision_, revision) != revision)
        text = key.text();
}

void Text::arrange() {
    if (fit == TextFit::None)
        return;
    const int axis = fit == TextFit::Width ? 0 : 1;
    setLength(object(), axis, layout().extent[axis]);
}

void Text::paint(Painter& painter) {
    const Rect rect = object().rect();
    const bool isBoxed = hasArea(rect);
    // A rect without area cannot be tested for visibility, so its text is painted regardless.
    if (!text.empty() && color.a > 0 && fontSize > 0 && (!isBoxed || painter.sees(rect)))
        TextPainter(*this, painter).paint();
}

TextFormat Text::currentFormat() const {
    const Vec2 size = object().size();
    // The fitted side must not use the object's present size, which arrange() sets from this very
    // layout. It takes maxWidth for a width and 0 for a height.
    const Vec2 box{fit == TextFit::Width ? maxWidth : size.x, fit == TextFit::Height ? 0 : size.y};
    const bool isChinese = service<StringTable>().locale() == Locale::Chinese;
    return {font.get(), box, align.share, fontSize, minFontSize, lineHeight, wrap, tags, isChinese};
}

} // namespace engine
