/*
 * Holds four amounts as a plain aggregate with memberwise arithmetic; amounts may be negative, so
 * a cost can be written as a change.
 */
#pragma once

#include <cstdint>

namespace server {

/// A wallet's contents, or a change to them.
struct Goods {
    // The braced lists below fill the fields in this order, so reordering them means changing
    // those too.
    std::int64_t coins = 0;
    std::int64_t keys = 0;
    std::int64_t shields = 0;
    std::int64_t blasters = 0;

    bool operator==(const Goods&) const = default;

    Goods operator+(const Goods& other) const {
        return {coins + other.coins, keys + other.keys, shields + other.shields,
                blasters + other.blasters};
    }
    Goods operator-() const { return {-coins, -keys, -shields, -blasters}; }
    Goods operator-(const Goods& other) const { return *this + -other; }
};

} // namespace server
