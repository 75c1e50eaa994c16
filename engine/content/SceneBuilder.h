#pragma once

#include "engine/content/Binder.h"
#include "engine/content/Node.h"

namespace engine {

/// Builds a tree of objects, outside the world, from a scene's or a template's Node.
class SceneBuilder {
public:
    explicit SceneBuilder(Library& library) : library_(library) {}

    /// Throws ContentError for an unknown class, field, handler or asset, or an unset reference.
    std::unique_ptr<Object> build(const Node& node);

private:
    struct Unbound {
        Component& component;
        const Node& node;
        const Node& objectNode;
    };

    std::unique_ptr<Object> buildObject(const Node& node, int inheritedLayer);
    void addComponent(Object& object, const Node& node, const Node& objectNode);
    void bind(const Unbound& unbound);

    Library& library_;
    /// Fields are read once the whole tree stands, since they may name any part of it.
    std::vector<Unbound> unbound_;
};

} // namespace engine
