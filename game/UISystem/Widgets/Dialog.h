#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

/// Opens and closes a popup that is part of a page, popping its window, which is child 0.
class Dialog final : public Component {
public:
    float openSeconds = 0.2f;

    void Open();
    void Close();

private:
    Tween temptween;
};
