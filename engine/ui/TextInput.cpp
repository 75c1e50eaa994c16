/*
 * Gives one field the keyboard through the focus reference that all fields share in the Ui
 * service, so moving that reference takes typing from the last owner. The frame's keys edit a
 * decoded copy of the text; prepare() then hands the result to the label, and animate() places the
 * caret behind it.
 */
#include "engine/ui/TextInput.h"

#include "engine/content/Register.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/Utf8.h"

namespace engine {

constexpr float kBlinkSeconds = 1;
constexpr char32_t kDelete = 0x7f;

COMPONENT(TextInput, Control) {
    REQUIRED(typed);
    FIELDS(text, kind, maxLength, onChange, onSubmit, hint, caret);
    HANDLERS(focus);
}

void TextInput::focus() {
    service<Ui>().focused = this;
    blinkTime_ = 0;
}

bool TextInput::hasFocus() const {
    return service<Ui>().focused.get() == this;
}

void TextInput::readKeyboard() {
    const Input& input = service<Input>();
    std::u32string letters = decodeUtf8(text);
    // Letters are whole code points here, so Backspace cannot split a multi-byte character.
    if (input.wasPressed(Key::Backspace) && !letters.empty())
        letters.pop_back();
    for (const char32_t letter : decodeUtf8(input.typedText()))
        if (accepts(letter) && std::ssize(letters) < maxLength)
            letters += letter;
    // The new text is stored before the event, so listeners that read the field see it.
    if (const std::string edited = encodeUtf8(letters); std::exchange(text, edited) != edited) {
        blinkTime_ = 0;
        onChange(edited);
    }
    if (input.wasPressed(Key::Enter)) {
        // Focus goes first, so that a submit handler may focus another field and keep it.
        service<Ui>().focused = nullptr;
        onSubmit(text);
    }
}

void TextInput::influence(Look& look) const {
    look.isGreyed |= !interactable;
}

void TextInput::prepare() {
    typed->tags = false;
    typed->setText(text);
    if (hint)
        hint->setActive(text.empty());
}

void TextInput::animate(float seconds) {
    if (!caret)
        return;
    blinkTime_ = std::fmod(blinkTime_ + seconds, kBlinkSeconds);
    // With the rectangle's left at 100, the origin at 300 and the line ending 80 past it, the
    // caret stands at 280.
    const float end = typed->origin().x - typed->object().rect().min.x + typed->layout().end;
    caret->setAnchoredPosition({end, 0});
    caret->setActive(hasFocus() && blinkTime_ < kBlinkSeconds / 2);
}

bool TextInput::accepts(char32_t letter) const {
    if (kind == InputKind::Phone)
        return (letter >= '0' && letter <= '9') || letter == '+';
    if (kind == InputKind::Email)
        return letter > ' ' && letter < kDelete;
    return letter >= ' ' && letter != kDelete;
}

} // namespace engine
