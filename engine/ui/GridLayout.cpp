/*
 * Sizes children to one cell before they lay themselves out, then places them by row and column
 * and, with fit, takes the height of the rows.
 */
#include "engine/ui/GridLayout.h"

#include "engine/content/Register.h"

namespace engine {

COMPONENT(GridLayout, Layout) {
    FIELDS(cell, spacing, columns);
}

void GridLayout::prepare() {
    forEachItem([&](Object& child) { child.setSize(cell); });
}

void GridLayout::check() const {
    // place() divides by this sum.
    if (cell.x + spacing.x <= 0)
        throw Error("a cell needs a width");
}

void GridLayout::place() {
    const Vec2 pitch = cell + spacing;
    // With an inner width of 320, cells of 100 and spacing 10, 330 / 110 gives 3 columns.
    const int across =
        columns > 0 ? columns : std::max(1, int((innerSize().x + spacing.x) / pitch.x));
    int count = 0;
    forEachItem([&](const Object&) { ++count; });
    // Rows round up: 7 children in 3 columns make 3. Without children the height would be minus
    // the spacing, hence the floor.
    const Vec2 extent =
        glm::max(Vec2(across, (count + across - 1) / across) * pitch - spacing, Vec2(0));
    if (fit)
        setLength(object(), 1, extent.y + padding.total().y);
    int index = 0;
    forEachItem([&](Object& child) {
        const auto [row, column] = std::div(index++, across);
        put(child, 0, startOf(0, extent.x) + float(column) * pitch.x);
        put(child, 1, startOf(1, extent.y) + float(row) * pitch.y);
    });
}

} // namespace engine
