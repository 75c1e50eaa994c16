/*
 * Passes a click up to the Shelf above with this thumbnail's index; the shelf then calls
 * showPicked on its thumbnails, so the highlight is set from there rather than in the click.
 */
#include "game/Scripts/OtherPage/Heroes/ChangeImageClick.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "game/Scripts/MainGame/Effects/RotateZModels.h"
#include "game/Scripts/OtherPage/Heroes/Shelf.h"

COMPONENT(ChangeImageClick, Component) {
    REQUIRED(iconSale, stand);
    FIELDS(colorFontButton, colorOriginButton);
    HANDLERS(ButtonClick);
}

void ChangeImageClick::ButtonClick() {
    object().getAbove<Shelf>()->pick(index);
}

void ChangeImageClick::showPicked(bool isPicked) {
    object().get<Image>()->color = isPicked ? colorFontButton : colorOriginButton;
    // Without a RotateZModels on the stand, only the colour changes.
    if (const auto spin = stand->get<RotateZModels>())
        isPicked ? spin->StartRotate() : spin->StopRotate();
}
