#pragma once

#include "engine/content/Library.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/TempFolder.h"

/// A world on a virtual clock, with the game's content and that of tests/content in its library.
class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1);

    void runFrames(int count = 1);
    void runSeconds(float seconds);

    /// Packs these declarations, which may use every part of the game's content, in front of the
    /// library. Throws with the packer's first complaint.
    engine::Library& declare(std::string_view declarations);
    /// Puts one object, written as in a content file, into the scene.
    engine::Object& spawn(std::string_view object);

    TempFolder folder;
    engine::VirtualClock clock;
    engine::World world;

private:
    int declared_ = 0;
};
