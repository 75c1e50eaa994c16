#pragma once

#include "game/Scripts/OtherPage/ClassicStorePage.h"
#include "game/Scripts/OtherPage/Heroes/Shelf.h"

class HeroController;

/// The classic hero page: a tab of heroes and one of hoverboards, and a large figure that shows
/// the picks of both.
class PageConstructHero final : public ClassicStorePage {
public:
    Ref<Shelf> panelBuyHero, panelBuySkis;
    Ref<Toggle> tabHero;
    Ref<Object> heroStand;
    Vec3 pointShowSkis{0}, angleShowSkis{0}; ///< Of the figure on its stand, while it rides.
    std::vector<Asset<Sound>> audioHero;     ///< A voice for each hero template.

    void CallStart();

    void ButtonBuyHeroClick(bool playAudio) { showTab(*panelBuyHero, playAudio); }
    void ButtonBuySkisClick(bool playAudio) { showTab(*panelBuySkis, playAudio); }

    void LoadHeroChoose(size_t index);
    /// Puts the hero that is showing on that board.
    void LoadSkisChoose(Ref<Object> board);

private:
    const Asset<Sound>& playSound() const override;
    void showTab(Shelf& shelf, bool playAudio);

    Ref<HeroController> heroChooseShow;
};
