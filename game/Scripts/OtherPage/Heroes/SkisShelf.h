/*
 * Declares the hoverboard answers to Shelf's questions; they can be private, since Shelf calls
 * them through its own interface.
 */
#pragma once

#include "game/Scripts/OtherPage/Heroes/Shelf.h"

/// The hero page's tab of hoverboards.
class SkisShelf final : public Shelf {
private:
    Choice choice() const override;
    Ware ware(size_t index) const override;
    void addThumbnailModel(size_t index, Object& stand) const override;
    void showLarge(size_t index) const override;
};
