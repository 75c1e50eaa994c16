#pragma once

#include "game/Scripts/Localization/AllLanguages.h"

/// Keeps the label on or below its object showing a classic text, whichever classic language is
/// chosen.
class ClassicLabel final : public Component {
public:
    ClassicText text;
    bool isNote = false; ///< Takes the font for notes.

    void onEnable() override { refresh(); }
    void onLateFrame() override { refresh(); }

private:
    void refresh();

    int shownLanguage_ = -1;
};
