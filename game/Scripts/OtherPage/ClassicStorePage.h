#pragma once

#include "game/Prelude.h"

class EffectUpScore;

/// What the classic shop and the hero page share: the wallet, the best score and the ways out.
class ClassicStorePage : public Component {
public:
    Ref<Object> container;
    Ref<Text> textKey, textCoin;
    Ref<EffectUpScore> textHighScore;

    void onFrame() override;

    /// Takes coins from the wallet on the device; the server is not told.
    void pay(std::int64_t price);

    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

protected:
    void showTotals();
    /// What Play sounds like: the start of a run.
    virtual const Asset<Sound>& playSound() const;

private:
    void UpdateCoins();
    void UpdateKeys();
};
