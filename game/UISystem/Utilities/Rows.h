#pragma once

#include "engine/ui/RecyclingList.h"
#include "game/Prelude.h"

/// Grows a list's new card, tile or row from nothing, each at a pace of its own.
void popIn(Component& row);

/// Empties a list, and scrolls it back to its start.
void clearRows(Object& list);

/// Appends a copy of the template to the list, pops it in, and returns its Row component.
template <class Row>
Row& addRow(Ref<Object> rowTemplate, Ref<Object> list) {
    Row& row = *instantiate(rowTemplate, list).get<Row>();
    popIn(row);
    return row;
}

/// Shows `count` entries in the list, however many: `fill` fills a copy of the template with
/// the entry at an index as it scrolls into view, and fills it again with another as that one
/// leaves. The rows that show at once `pop` in.
template <class Row>
void showRows(
    Object& list, Ref<Object> rowTemplate, size_t count, std::function<void(Row&, size_t)> fill,
    std::function<void(Row&)> pop = [](Row& row) { popIn(row); }) {
    engine::RecyclingList::on(list).show(rowTemplate, count,
                                         [fill = std::move(fill), pop = std::move(pop)](
                                             Object& object, size_t index, bool arriving) {
                                             Row& row = *object.get<Row>();
                                             if (arriving)
                                                 pop(row);
                                             fill(row, index);
                                         });
}
