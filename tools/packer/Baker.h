#pragma once

#include "engine/content/Node.h"

namespace packer {

/// Turns one kind of declaration into the bytes that its asset class loads. A baker registers
/// itself from its own source file:
///
///     const Baker soundBaker("sound", bakeSound);
///
/// It runs beside others on several threads, and its result is cached by the declaration, so it
/// may depend on nothing else. It reports a fault with Node::fail.
struct Baker {
    enum class Scope {
        Each, ///< One entry for each declaration, under the declaration's name.
        All,  ///< One entry, "all", from a node whose children are the archive's declarations.
    };
    using Bake = std::string (*)(const engine::Node&);

    Baker(std::string_view kind, Bake bake, Scope scope = Scope::Each);

    /// Null for a kind that is stored as its Node.
    static const Baker* of(std::string_view kind);

    Bake bake;
    Scope scope;
};

} // namespace packer
