#pragma once

#include "engine/render/Picture.h"
#include "game/Prelude.h"

// What the two forms of the view stream share.
namespace ViewFrames {

inline constexpr int kWidth = 60, kHeight = 80;

/// The camera's picture of the own run, as a JPEG of that size; empty when none can be taken now:
/// while no view match runs, or while the round trip exceeds `maxPing` milliseconds.
std::string capture(Ref<Camera> camera, engine::Pixels size, int maxPing);
/// Nothing for bytes that are no picture, which then keep the old one.
std::optional<engine::Picture> decode(std::string_view bytes);
/// Shows the picture, or a rectangle of it from its upper left corner.
void show(Ref<Image> image, const engine::Picture& picture, engine::Pixels size = {});

} // namespace ViewFrames
