/*
 * Finds an environment's look by name and applies its picture and two colours to the listed images
 * and texts.
 */
#include "game/Scripts/Event/EnvironmentTheme.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

COMPONENT(EnvironmentTheme, Component) {
    REQUIRED(sprites, envImg);
    FIELDS(bgImages, texts);
}

void EnvironmentTheme::SetTheme(std::string_view environment) {
    // If two entries share an environment, the first one wins.
    const auto theme = std::ranges::find(sprites, environment,
                                         [](const auto& each) { return nameOf(each.envName); });
    if (theme == sprites.end())
        return;
    envImg->sprite = theme->envImg;
    // The lists are optional, and an empty one simply leaves nothing to colour.
    for (const Ref<Image>& image : bgImages)
        image->color = theme->bgColor;
    for (const Ref<Text>& text : texts)
        text->color = theme->txtColor;
}
