#pragma once

#include "game/Prelude.h"

/// Opens the player's mystery boxes, one a tap. The server is not told of the prizes.
class PageOpenMysteryBox final : public Component {
public:
    std::vector<Ref<Object>> listItemBonus;              ///< Templates, by Prize, as are...
    Ref<Object> mysteryBox, effectExplosion, effectAura; ///< ...these.
    Ref<Object> stage, containAura, containItemBonus;    ///< The parents of their copies.
    Ref<Text> textKey, textCoin, textBox, textStatus, textTitleItem, textNoteItem;
    float timeCreateItem = 0.5f;

    void onFrame() override;

    /// Sets the next box up.
    void CallStart();
    void TapScene();

private:
    void openBox();
    void CreateItemBonus();
    void AllowClickTap() { allowTap = true; }
    void showWallet();
    void leave();

    bool openDone = false;
    bool allowTap = true;
    Ref<Object> mysteryBoxUse, effectAuraUse;
};
