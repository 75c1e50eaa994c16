#pragma once

#include "game/Prelude.h"
#include "game/Scripts/View/Environments/Environment.h"

/// How the contests and runs of one environment look.
struct EventSprites {
    Environment envName = Environment::City;
    Asset<Sprite> envImg;
    Color bgColor, txtColor;
};
RECORD(EventSprites, envName, envImg, bgColor, txtColor)

/// Dresses a card, a row or a window in the look of an environment.
class EnvironmentTheme final : public Component {
public:
    std::vector<EventSprites> sprites;
    Ref<Image> envImg;
    std::vector<Ref<Image>> bgImages;
    std::vector<Ref<Text>> texts;

    /// An unknown name leaves the look as it is.
    void SetTheme(std::string_view environment);
};
