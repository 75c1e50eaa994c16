#pragma once

#include "engine/core/RandomSource.h"
#include "tools/packer/Scope.h"

namespace packer {

/// The value of an expression, as docs/content.md describes them. Throws Error.
std::string evaluate(std::string_view expression, const Scope& scope, engine::RandomSource& random);

/// The text with every `$name` and `${expression}` replaced by its value. Throws Error.
std::string substitute(std::string_view text, const Scope& scope, engine::RandomSource& random);

} // namespace packer
