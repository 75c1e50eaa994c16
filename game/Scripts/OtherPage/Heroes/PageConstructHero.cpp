/*
 * Runs the hero page, where two shelves share one large figure. Opening a shelf shows its pick,
 * which comes back here as LoadHeroChoose or LoadSkisChoose. The first builds a new figure and
 * keeps it in heroChooseShow; the second poses that same figure on a board. A hero must therefore
 * be loaded before a board.
 */
#include "game/Scripts/OtherPage/Heroes/PageConstructHero.h"

#include "engine/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/HeroModels.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/OtherPage/Heroes/HeroShelf.h"

COMPONENT(PageConstructHero, ClassicStorePage) {
    REQUIRED(panelBuyHero, panelBuySkis, tabHero, heroStand);
    FIELDS(pointShowSkis, angleShowSkis, audioHero);
    HANDLERS(ButtonBuyHeroClick, ButtonBuySkisClick);
}

void PageConstructHero::CallStart() {
    showTotals();
    panelBuyHero->pickWhatIsInUse();
    panelBuySkis->pickWhatIsInUse();
    tabHero->setOn(true);
    // Opening the heroes first gives LoadSkisChoose a figure to work on. Passing false opens the
    // tab without the click.
    ButtonBuyHeroClick(false);
}

/// Play here is one more button of the page.
const Asset<Sound>& PageConstructHero::playSound() const {
    return Modules::audioButton;
}

void PageConstructHero::showTab(Shelf& shelf, bool playAudio) {
    if (playAudio)
        Modules::playButtonSound();
    for (const Ref<Shelf>& each : {panelBuyHero, panelBuySkis})
        each->object().setActive(&*each == &shelf);
    shelf.open();
}

void PageConstructHero::LoadHeroChoose(size_t index) {
    heroStand->destroyChildren();
    heroChooseShow = &HeroShelf::makeIdleFigure(index, heroStand);
    // An index past the end of audioHero shows its hero without a voice.
    if (index < audioHero.size())
        Modules::PlayAudioClipFree(audioHero[index]);
}

void PageConstructHero::LoadSkisChoose(Ref<Object> board) {
    HeroController& hero = *heroChooseShow;
    hero.object().setLocalPosition(pointShowSkis);
    hero.object().setLocalAngles(angleShowSkis);
    hero.CallAniMenu(hero.aniRunSkis, 1);
    for (const Ref<Object>& prop : hero.listObjectHide)
        setActiveIfPresent(prop, false);
    // The same figure serves one board pick after another, so the last board comes off before the
    // next goes on.
    Modules::RemoveModelUseItem(hero.object(), "Skis");
    Modules::SetModelUseItem(hero.object(), hero.codeBody, board, "Skis");
}
