/*
 * Gives the classic pages their shared ways to set texts, run boxes and read the back key. Titles
 * and notes take the same path through show and differ just in the table of fonts.
 */
#include "game/Scripts/Generals/ClassicPages.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Input.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Options.h"

namespace {

void show(Text& label, std::string_view text, const std::vector<Asset<Font>>& fonts) {
    // A font from the table does not count as the label's own, so a label already given one
    // language's font still changes with the language.
    const bool hasOwnFont = label.font && std::ranges::count(fonts, label.font) == 0;
    // The display font puts the dot of the Vietnamese "Ạ" above the letter.
    const bool isVietnamese = Modules::indexLanguage == AllLanguages::indexOf("VN");
    // A negative index turns huge in the cast, so it fails this test too and the font stays.
    if ((!hasOwnFont || isVietnamese) && size_t(Modules::indexLanguage) < fonts.size())
        label.font = fonts[size_t(Modules::indexLanguage)];
    label.setText(text);
}

} // namespace

void showTitle(Ref<Text> label, std::string_view text) {
    show(*label, text, AllLanguages::listFontLangA);
}

void showNote(Ref<Text> label, std::string_view text) {
    show(*label, text, AllLanguages::listFontLangB);
}

void openBox(Ref<Object> box) {
    box->setActive(true);
    box->get<Animator>()->setTrigger("TriOpen");
}

void closeBox(Ref<Object> box) {
    box->get<Animator>()->setTrigger("TriClose");
}

void setActiveIfPresent(Ref<Object> object, bool active) {
    if (object)
        object->setActive(active);
}

bool wasBackPressed() {
    return service<engine::Input>().wasPressed(engine::Key::Back);
}

bool takeBackPress() {
    return service<engine::Input>().takePress(engine::Key::Back);
}
