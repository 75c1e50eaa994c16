#include "engine/scene/Ref.h"

#include "engine/core/Error.h"
#include "engine/scene/ComponentType.h"

#include <vector>

namespace engine {

/// Slot 0 stays empty, so that a default Handle needs no test of its own.
struct Entity::Table {
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> vacant;

    /// Never destroyed: statics may hold entities until the process ends.
    static Table& instance() {
        static Table& table = *new Table;
        return table;
    }

    static constexpr Slot kBeforeAnyEntity{nullptr, 0};
};

constinit const Entity::Slot* Entity::slots_ = &Table::kBeforeAnyEntity;

Entity::Entity() {
    Table& table = Table::instance();
    if (table.vacant.empty()) {
        table.vacant.push_back(std::uint32_t(table.slots.size()));
        table.slots.emplace_back();
        slots_ = table.slots.data();
    }
    Slot& slot = table.slots[table.vacant.back()];
    slot.entity = this;
    handle_ = {table.vacant.back(), slot.generation};
    table.vacant.pop_back();
}

Entity::~Entity() {
    Table& table = Table::instance();
    table.slots[handle_.index] = {nullptr, handle_.generation + 1};
    table.vacant.push_back(handle_.index);
}

void throwEmptyRef(const std::type_info& pointerType) {
    std::string name = readableName(pointerType);
    name.pop_back();
    throw Error("an empty reference to {} was used", name);
}

} // namespace engine
