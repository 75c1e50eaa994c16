#pragma once

#include "game/Prelude.h"

class HeroController;
class HeroLook;

// The hero that the player has chosen, in the clothes that the player has chosen.

/// The hero of the run; throws outside one.
HeroController& runHero();

/// The template with that id; for an unknown code, the first.
Ref<HeroController> heroTemplate(std::string_view code);
Ref<HeroController> chosenHeroTemplate();

/// A copy for the run, in the chosen skin. The clothes that it does not wear are destroyed.
HeroController& makeRunHero(Ref<Object> parent);
/// A copy for a page, in that display mode (see HeroController::SetupShowMenu).
HeroController& makePreviewHero(Ref<Object> parent, int displayMode = 1);
/// The same of any hero, still in its own clothes.
HeroController& makeFigure(Ref<HeroController> original, Ref<Object> parent, int displayMode);

/// Puts the chosen skin and clothes on a hero that keeps its whole wardrobe.
void dressAsChosen(HeroLook& hero);

/// One outfit of the exclusive boy comes with a hood, and takes no hat.
bool wearsHood(const HeroLook& hero);

/// The colour of one of the five skin tones that Modules::currentSkin counts.
Color skinToneOf(const HeroLook& hero, int skin);
