#pragma once

#include <map>
#include <string>

namespace packer {

/// The values that `$name` can stand for at one place in a content file.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> values;

    const std::string* find(std::string_view name) const {
        const auto found = values.find(name);
        return found != values.end() ? &found->second : outer ? outer->find(name) : nullptr;
    }
};

} // namespace packer
