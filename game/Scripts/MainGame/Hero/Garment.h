#pragma once

#include "game/Prelude.h"

struct GarmentPiece {
    std::vector<Ref<Mesh>> on;
    Asset<Model> model; ///< None leaves those places bare.
    Color tint;
};
RECORD(GarmentPiece, on, model, tint)

/// An item of clothing that spans several bones. When it is switched on, it puts its pieces on the
/// figure in place of whatever was there.
class Garment final : public Component {
public:
    std::vector<GarmentPiece> pieces;

    void onEnable() override;
};
