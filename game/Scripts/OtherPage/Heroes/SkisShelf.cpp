/*
 * Supplies Shelf with hoverboards. The shared lists, save functions, prices and texts come from
 * here, while Shelf does the picking and buying. A thumbnail gets a copy of the board alone; the
 * large view sends the board's template to PageConstructHero, which puts it on the hero already
 * showing.
 */
#include "game/Scripts/OtherPage/Heroes/SkisShelf.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/MainGame/Hero/SkisController.h"
#include "game/Scripts/OtherPage/Heroes/PageConstructHero.h"

using namespace Modules;

COMPONENT(SkisShelf, Shelf) {}

Shelf::Choice SkisShelf::choice() const {
    return {listSkisUse, codeSkisUse, listSkisUnlock, SaveSkisHero, SaveListSkisUnlock};
}

Shelf::Ware SkisShelf::ware(size_t index) const {
    const SkisController& board = *listSkisUse.at(index)->get<SkisController>();
    return {board.idSkis, board.costSkis, AllLanguages::heroInfoHoverboard[board.noteSkis],
            board.iconSale};
}

void SkisShelf::addThumbnailModel(size_t index, Object& stand) const {
    instantiate(listSkisUse.at(index), stand);
}

void SkisShelf::showLarge(size_t index) const {
    object().getAbove<PageConstructHero>()->LoadSkisChoose(listSkisUse.at(index));
}
