#pragma once

#include "engine/core/RandomSource.h"

#include <span>
#include <string>

/// The values of content expressions are texts, read as numbers or colours where needed.
namespace packer {

double toNumber(std::string_view value);
std::string fromNumber(double number);
bool isTrue(std::string_view value);

/// Throws Error for an unknown function or a wrong count of arguments.
std::string callFunction(std::string_view name, std::span<const std::string> arguments,
                         engine::RandomSource& random);

} // namespace packer
