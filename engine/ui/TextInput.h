#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Text;

/// What a field accepts. A phone number is digits and "+"; an address is ASCII without blanks.
ENUM(InputKind, Any, Phone, Email)

/// One line that the player types. A press gives it the keyboard, and a press elsewhere, Enter or
/// its page hiding takes that away.
class TextInput final : public Control {
public:
    std::string text; ///< Code may assign it; the events tell of the player's edits alone.
    InputKind kind = InputKind::Any;
    int maxLength = 120; ///< In characters.
    Event<std::string> onChange;
    Event<std::string> onSubmit;
    Ref<Text> typed;
    Ref<Object> hint;  ///< Active while the text is empty.
    Ref<Object> caret; ///< A child of `typed`, anchored to its left edge.

    void focus();
    bool hasFocus() const;
    /// Takes this frame's typing.
    void readKeyboard();

    void onPointerClick() override { focus(); }
    void influence(Look& look) const override;
    void prepare() override;
    void animate(float seconds) override;

private:
    bool accepts(char32_t letter) const;

    float blinkTime_ = 0;
};

} // namespace engine
