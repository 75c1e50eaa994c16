#pragma once

#include "game/Prelude.h"

/// Keeps an image showing the signed-in player's picture, or its first sprite while there is none.
class OwnPicture final : public Component {
public:
    Ref<Image> picture;

    void onCreate() override;
    void onFrame() override;

private:
    Asset<Sprite> fallback_;
    std::string address_;
};
