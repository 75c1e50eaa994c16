#pragma once

#include "game/Prelude.h"

#include <algorithm>

/// The toolbox: draws and lists. Every draw comes from the world's one random source.
namespace Helper {

/// That many different numbers from `min` up to but not including `max`, in random order.
std::vector<int> GenerateRandom(int count, int min, int max);

template <class T>
void SortNumberList(std::vector<T>& list) {
    std::ranges::sort(list);
}

template <class List>
auto GetRandom(const List& list) {
    return Random::pick(list);
}

template <class E>
E RandomEnumValue() {
    return GetRandom(engine::valuesOf<E>());
}
template <class E>
E RandomEnumValueSkipFirst() {
    const std::vector<E> values = engine::valuesOf<E>();
    return GetRandom(std::vector(values.begin() + 1, values.end()));
}
template <class E>
E RandomEnumValueSkipLast() {
    const std::vector<E> values = engine::valuesOf<E>();
    return GetRandom(std::vector(values.begin(), values.end() - 1));
}

template <class T>
void FYShuffle(std::vector<T>& list) {
    for (int left = int(list.size()); left > 1; --left)
        std::swap(list[size_t(left - 1)], list[size_t(Random::range(0, left))]);
}
template <class T>
void Shuffle(std::vector<T>& list) {
    FYShuffle(list);
}

} // namespace Helper
