#pragma once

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
