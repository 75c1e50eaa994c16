#pragma once

#include <string_view>

namespace engine {

class Object;
struct Node;

/// Applies the attributes that say where an object is; docs/content.md describes them.
void place(Object& object, const Node& node);

bool isPlacementAttribute(std::string_view name);

} // namespace engine
