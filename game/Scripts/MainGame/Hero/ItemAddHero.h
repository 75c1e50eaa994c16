#pragma once

#include "game/Prelude.h"

/// How a power-up model sits on one kind of body.
struct SetupItemBody {
    std::string codeBody;
    std::string nameBoneAdd;
    Vec3 localPoint{0};
    Vec3 localAngle{0};
    Vec3 localScale{1};
};
RECORD(SetupItemBody, codeBody, nameBoneAdd, localPoint, localAngle, localScale)

/// On the template of each model that a hero can wear.
class ItemAddHero final : public Component {
public:
    std::vector<SetupItemBody> setupItem;
};
