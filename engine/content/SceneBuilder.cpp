/*
 * Builds a tree of objects from a tree of nodes in three passes. buildObject makes the objects and
 * attaches their components, noting each in unbound_; then bind fills the fields of each, and last
 * the components' own checks run. References are bound once the tree is whole, so they may name
 * objects that stand later in the content. FieldReader sets one component's fields, then fills by
 * name what the content left out.
 */
#include "engine/content/SceneBuilder.h"

#include "engine/content/Fields.h"
#include "engine/content/Placement.h"
#include "engine/scene/Layers.h"

#include <algorithm>

namespace engine {
namespace {

/// Sets the fields of one component, and remembers which it has set.
class FieldReader {
public:
    FieldReader(Component& component, const Binder& binder)
        : component_(component), binder_(binder) {}

    void read(const Node& node, std::string_view name, std::string_view text) {
        const FieldInfo& field = claim(node, name);
        node.explain(name, [&] { field.ops->parse(field.address(component_), text, binder_); });
    }

    void read(const Node& element) {
        const FieldInfo& field = claim(element, element.tag);
        field.ops->readElement(field.address(component_), element, binder_);
    }

    void bindTheRest(const Node& node, Object& scope) {
        component_.type().forEachField([&](const FieldInfo& field) {
            void* address = field.address(component_);
            // A field that content gave is left alone, even if it was given as "none". The others
            // look in scope for an object that bears the field's name.
            if (std::ranges::count(given_, &field) == 0)
                node.explain(field.name,
                             [&] { field.ops->bindByName(address, field.name, scope); });
            // Tests the given fields too, so "none" does not satisfy a required reference.
            if (field.isRequired && !field.ops->isSet(address))
                node.fail(fmt::format("{}.{} is not set", node.tag, field.name));
        });
    }

private:
    const FieldInfo& claim(const Node& node, std::string_view name) {
        const FieldInfo* field = component_.type().findField(name);
        if (!field)
            node.fail(fmt::format("{} has no field {}", component_.type().name(), name));
        // bindTheRest compares these addresses, so the type must yield the same FieldInfo object
        // from findField as from forEachField.
        given_.push_back(field);
        return *field;
    }

    Component& component_;
    const Binder& binder_;
    std::vector<const FieldInfo*> given_;
};

/// An object's attribute is its own, or is "Class.field" for one of its components.
void checkAttributes(const Node& node) {
    for (const auto& [name, value] : node.attributes) {
        // Without a dot, find gives npos and the owner is the whole name. "Door.speed" has the
        // owner Door and needs a child element of that tag; whether Door has a field speed is
        // found out later, in claim.
        const std::string_view owner = std::string_view(name).substr(0, name.find('.'));
        const bool isKnown = owner == name
                                 ? name == "name" || name == "active" || name == "tag" ||
                                       name == "layer" || isPlacementAttribute(name)
                                 : std::ranges::count(node.children, owner, &Node::tag) > 0;
        if (!isKnown)
            node.fail(fmt::format("an object has no attribute {}", name));
    }
}

} // namespace

std::unique_ptr<Object> SceneBuilder::build(const Node& node) {
    std::unique_ptr<Object> tree = buildObject(node, 0);
    for (const Unbound& each : unbound_)
        bind(each);
    // A loop of its own, so that a check can count on the fields of other components being bound.
    for (const Unbound& each : unbound_)
        each.node.explain(each.node.tag, [&] { each.component.check(); });
    unbound_.clear();
    return tree;
}

std::unique_ptr<Object> SceneBuilder::buildObject(const Node& node, int inheritedLayer) {
    checkAttributes(node);
    auto object = std::make_unique<Object>(node.get("name", std::string()));
    object->active_ = node.get("active", true);
    object->tag = node.get("tag", std::string());
    // A child without a layer takes its parent's, and the root starts from 0.
    object->layer = node.find("layer") ? layerNamed(node.get("layer")) : inheritedLayer;
    place(*object, node);
    for (const Node& child : node.children) {
        if (child.tag == "object")
            object->adopt(buildObject(child, object->layer));
        else
            addComponent(*object, child, node);
    }
    return object;
}

void SceneBuilder::addComponent(Object& object, const Node& node, const Node& objectNode) {
    const ComponentType* type = ComponentType::named(node.tag);
    if (!type)
        node.fail(fmt::format("<{}> is neither a class nor a part", node.tag));
    // The object's "Class.enabled" goes before the component's "enabled"; without either it is
    // true.
    const bool enabled = objectNode.get(node.tag + ".enabled", node.get("enabled", true));
    node.explain(node.tag,
                 [&] { unbound_.push_back({object.attach(*type, enabled), node, objectNode}); });
}

void SceneBuilder::bind(const Unbound& unbound) {
    const auto& [component, node, objectNode] = unbound;
    const Binder binder{library_, &component.object()};
    FieldReader reader(component, binder);
    for (const auto& [name, value] : node.attributes)
        if (name != "enabled" && name != "scope")
            reader.read(node, name, value);
    for (const Node& element : node.children)
        reader.read(element);
    const std::string prefix = node.tag + '.';
    // Comes last so that the object's attributes win: Door.speed="3" there replaces speed="2" on
    // the Door element. A list given here also replaces the entries that child elements added.
    for (const auto& [name, value] : objectNode.attributes)
        if (name.starts_with(prefix) && !name.ends_with(".enabled"))
            reader.read(objectNode, std::string_view(name).substr(prefix.size()), value);

    // The search for fields not given starts at the component's own object, unless "scope" names
    // another.
    Object* scope = binder.object;
    if (const std::string* name = node.find("scope"))
        node.explain("scope", [&] { scope = &binder.findObject(*name); });
    reader.bindTheRest(node, *scope);
}

} // namespace engine
