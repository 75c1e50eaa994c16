/*
 * Numbers layers in the order in which their names first appear, and builds masks from words.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace engine {

int layerNamed(std::string_view name) {
    constexpr size_t kLayerCount = 32;
    static std::vector<std::string> names{"Default"};
    const auto index = size_t(std::ranges::find(names, name) - names.begin());
    // Only a new name can reach index 32, so the 32 known ones still resolve when the list is
    // full.
    if (index == kLayerCount)
        throw Error("there is no room for the layer {}", name);
    if (index == names.size())
        names.emplace_back(name);
    return int(index);
}

LayerMask LayerMask::parse(std::string_view names) {
    LayerMask mask{0};
    // Words apply from left to right: with Preview as layer 3, "all -Preview" gives 0xFFFFFFF7,
    // but "-Preview all" gives every bit.
    for (const std::string_view name : words(names)) {
        if (name == "all")
            mask = {};
        else if (name.starts_with('-'))
            mask.bits &= ~only(layerNamed(name.substr(1))).bits;
        else
            mask.bits |= only(layerNamed(name)).bits;
    }
    return mask;
}

} // namespace engine
