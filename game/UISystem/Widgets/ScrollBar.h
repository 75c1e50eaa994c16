#pragma once

#include "game/Prelude.h"

/// Shows which page of the sideways list on or below its object is in view.
class ScrollBar : public Component {
public:
    std::vector<Asset<Sprite>> backgrounds; ///< One for each page.
    std::vector<Ref<Object>> ima;           ///< The dots.
    Ref<Image> background;

    void onStart() override;
    void onFrame() override;

private:
    size_t NearestPage() const;

    Ref<Object> scrollContent;
};
