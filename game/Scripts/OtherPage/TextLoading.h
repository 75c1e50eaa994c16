#pragma once

#include "game/Prelude.h"

/// The classic pages' word for loading, followed by dots that come and go.
class TextLoading final : public Component {
public:
    Ref<Text> textLoading;

    void CallStart();

private:
    void UpdateText();

    std::string originText = "Loading";
    int numDots = 0;
};
