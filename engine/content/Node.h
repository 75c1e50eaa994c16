#pragma once

#include "engine/content/Values.h"
#include "engine/core/Error.h"

#include <string>
#include <vector>

namespace engine {

/// An Error in content whose message already names the file and line.
class ContentError : public Error {
public:
    using Error::Error;
};

/// An element of a content file, after the packer has expanded its parts, styles and expressions.
struct Node {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::string text;
    std::vector<Node> children;
    std::string origin; ///< The file and line that it came from.

    const std::string* find(std::string_view name) const;
    void set(std::string_view name, std::string value);
    /// Removes the attribute and returns its value; empty when there is none.
    std::string take(std::string_view name);

    /// The attribute as a T. Throws, naming file and line, when it is missing or malformed.
    template <class T = std::string>
    T get(std::string_view name) const {
        const std::string* text = find(name);
        if (!text)
            fail(fmt::format("<{}> needs the attribute {}", tag, name));
        T value{};
        explain(name, [&] { parseValue(value, *text); });
        return value;
    }
    template <class T>
    T get(std::string_view name, T fallback) const {
        return find(name) ? get<T>(name) : std::move(fallback);
    }

    /// Throws for an attribute that is not among these blank-separated names.
    void allowOnly(std::string_view names) const;

    [[noreturn]] void fail(std::string_view problem) const;

    /// Runs `action`, and adds this node's file and line and `what` to an error from it.
    template <class Action>
    void explain(std::string_view what, Action&& action) const {
        try {
            action();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            fail(fmt::format("{}: {}", what, error.what()));
        }
    }

    std::string toBytes() const;
    static Node fromBytes(std::string_view bytes);
};

} // namespace engine
