#pragma once

#include "game/Scripts/MainGame/Missions/OfferController.h"

/// The box that offers a mission: so many of one item, for a prize.
class MissionsController final : public OfferController {
public:
    Ref<Image> iconRequire, iconResult;
    Ref<Text> numRequire, numResult;

private:
    Records records() const override;
    bool SetValueContent(std::string_view record) override;
};
