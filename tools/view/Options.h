/*
 * Carries the parsed command line as plain data, with an option's default as its member's
 * initialiser.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Picture.h"

#include <optional>

namespace view {

using engine::Vec2, engine::Vec3;

/// What trevanto-view was asked for; `--help` explains each.
struct Options {
    std::vector<std::string> names;
    std::string output = "view.png";
    std::string bundle;
    std::string sky;
    // Empty means that the caller's usual size applies, 540 by 960 for a road; pitch, eye and fov
    // below leave a default to shootRoad likewise.
    std::optional<Vec2> size;
    int columns = 0;

    std::string clip;
    std::vector<float> times{0};
    std::vector<float> turns{35};
    std::optional<float> pitch;
    float zoom = 1;
    engine::Color background = engine::Color::rgb(0x8fa6d8);
    engine::Color tint;

    bool isRoad = false;
    std::vector<float> stops{0};
    std::optional<Vec3> eye;
    std::optional<float> fov;
    Vec2 fog{130, 300};
    Vec2 bend{3, -3};
    std::string hero;
    bool isTimed = false;

    /// Exits after --help or a mistake.
    static Options parse(int argc, char** argv);
};

} // namespace view
