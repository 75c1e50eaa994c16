#pragma once

#include "game/Prelude.h"

/// The row of one past run.
class GeneralGameHistoryData final : public Component {
public:
    Ref<Text> Index_txt, Environment_txt, Score_txt;
};
