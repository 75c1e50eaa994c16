/*
 * Keeps a table of bakers by kind, which the constructor fills and of() reads.
 */
#include "tools/packer/Baker.h"

#include <map>

namespace packer {
namespace {

std::map<std::string_view, const Baker*>& bakers() {
    // Built on first use, so bakers constructed in other source files find it whatever the order
    // of static construction.
    static std::map<std::string_view, const Baker*> byKind;
    return byKind;
}

} // namespace

Baker::Baker(std::string_view kind, Bake bake, Scope scope) : bake(bake), scope(scope) {
    bakers().emplace(kind, this);
}

const Baker* Baker::of(std::string_view kind) {
    const auto found = bakers().find(kind);
    return found == bakers().end() ? nullptr : found->second;
}

} // namespace packer
