#pragma once

#include "game/Prelude.h"

/// The label of the classic countdown. Its clip counts it down; at zero time starts again.
class UpdateCountTime final : public Component {
public:
    Ref<Object> parentMe; ///< Hidden at the end.
    int timeBegin = 3;

    void onStart() override;
    void UpdateValueCount();
};
