#pragma once

#include "game/Scripts/MainGame/Missions/OfferController.h"

/// The box that offers a challenge: the letters of a word, for a prize that it keeps secret.
class ChallengeController final : public OfferController {
public:
    Ref<Text> textValueText;

private:
    Records records() const override;
    bool SetValueContent(std::string_view record) override;
};
