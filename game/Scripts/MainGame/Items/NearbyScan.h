#pragma once

#include "game/Prelude.h"

ENUM(TypeMagnet, magnet, sneaker, hoverboard)

/// A worn model that works on what is near it, ten times a second. The weaker kinds rest while a
/// stronger one is on.
class NearbyScan : public Component {
public:
    float radiusMagnet = 10;
    TypeMagnet typeMagnet = TypeMagnet::magnet;

    void onStep() override;

protected:
    virtual void workOn(Object&) {}

private:
    bool isOutranked() const;

    double oldTime = 0;
};
