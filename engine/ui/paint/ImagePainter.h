#pragma once

#include "engine/ui/paint/Painter.h"

namespace engine {

class Image;
class Sprite;

/// Cuts one Image into the pieces that its fit, border and fill call for.
class ImagePainter {
public:
    ImagePainter(const Image& image, Painter& painter, Vec2 offset);

    void paint(Color color, Color gradient);

private:
    void paintWhole(Sprite& sprite);
    void paintSliced(Sprite& sprite, float borderScale);
    void paintTiled(Sprite& sprite);
    void use(Sprite& sprite, float magnification);
    void paintPiece(const Rect& area);
    void paintWedge(const Rect& part, float fromTurn, float toTurn);
    bool fillsRound() const;
    /// The part of the box that a straight fill has reached.
    Rect filled(Rect box) const;

    const Image& image_;
    Painter& painter_;
    Rect rect_;
    Rect window_; ///< Pieces are cut off at this.
    Paint paint_;
};

} // namespace engine
