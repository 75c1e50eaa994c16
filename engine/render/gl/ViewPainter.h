#pragma once

#include "engine/render/Model.h"
#include "engine/render/gl/BatchPainter.h"

namespace engine {

class Sky;

/// Draws views into whatever is bound: solids first, the sky in the pixels that are left, and
/// then what is translucent.
class ViewPainter {
public:
    explicit ViewPainter(FrameStats& stats);

    /// Gathers what the view sees. Returns whether there is anything but its background.
    bool prepare(View view);
    void paint(bool isForTexture);

private:
    void applySkies(View& view);
    void clear();
    void paintSky(bool isForTexture);
    void listSkyShapes(const View& view, Color backdropColor);

    BatchPainter batches_;
    DrawList scene_;
    DrawList skyShapes_;
    std::vector<const Sky*> skies_; ///< From the lowest to the uppermost.
    Model dome_;
};

} // namespace engine
