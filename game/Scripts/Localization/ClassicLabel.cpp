/*
 * Redraws its text only when the language index differs from the one last shown; the initial -1
 * matches no language, so the first refresh draws.
 */
#include "game/Scripts/Localization/ClassicLabel.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Options.h"

COMPONENT(ClassicLabel, Component) {
    FIELDS(text, isNote);
}

void ClassicLabel::refresh() {
    if (std::exchange(shownLanguage_, Modules::indexLanguage) == Modules::indexLanguage)
        return;
    if (isNote)
        showNote(object().getBelow<Text>(), text);
    else
        showTitle(object().getBelow<Text>(), text);
}
