#include "engine/ui/paint/DistanceField.h"

namespace engine {
namespace {

constexpr float kFar = 1e6f;

/// Squared distances to the nearest seed, for a grid whose cells start as their own.
class Distances {
public:
    Distances(Pixels size, int reach)
        : size_(size), reach_(reach), cells_(size_t(size.x * size.y)), spare_(cells_.size()) {}

    float& operator[](size_t cell) { return cells_[cell]; }

    void spread() {
        sweep(1);
        sweep(size_t(size_.x));
    }

private:
    /// Rows run into each other here, but their ends are margins wider than anything can reach.
    void sweep(size_t stride) {
        spare_ = cells_;
        for (int step = 1; step <= reach_; ++step) {
            const auto cost = float(step * step);
            const size_t shift = size_t(step) * stride;
            for (size_t i = shift; i < cells_.size(); ++i)
                cells_[i] = std::min(cells_[i], spare_[i - shift] + cost);
            for (size_t i = shift; i < cells_.size(); ++i)
                cells_[i - shift] = std::min(cells_[i - shift], spare_[i] + cost);
        }
    }

    Pixels size_;
    int reach_;
    std::vector<float> cells_;
    std::vector<float> spare_;
};

/// For a pixel that is `share` covered: its squared distance to what covers it.
float seedOf(float share) {
    const float gap = std::max(0.5f - share, 0.0f);
    return share > 0 ? gap * gap : kFar;
}

} // namespace

Picture distanceField(const Picture& coverage, int spread) {
    Picture field = coverage.cropped(Pixels(-spread), coverage.size() + 2 * spread);
    const std::span<Rgba> pixels = field.pixels();
    Distances toInk(field.size(), spread);
    Distances toPaper(field.size(), spread);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const float ink = float(pixels[i].a) / 255.0f;
        toInk[i] = seedOf(ink);
        toPaper[i] = seedOf(1 - ink);
    }
    toInk.spread();
    toPaper.spread();
    for (size_t i = 0; i < pixels.size(); ++i) {
        const float inside = (std::sqrt(toPaper[i]) - std::sqrt(toInk[i])) / float(2 * spread);
        pixels[i] = Rgba(255, 255, 255, std::clamp(0.5f + inside, 0.0f, 1.0f) * 255 + 0.5f);
    }
    return field;
}

} // namespace engine
