#pragma once

#include "game/Scripts/OtherPage/Heroes/Shelf.h"

class HeroController;

/// The hero page's tab of heroes.
class HeroShelf final : public Shelf {
public:
    /// That hero, idling in the clothes that it would run in.
    static HeroController& makeIdleFigure(size_t index, Ref<Object> parent);

private:
    Choice choice() const override;
    Ware ware(size_t index) const override;
    void addThumbnailModel(size_t index, Object& stand) const override;
    void showLarge(size_t index) const override;
};
