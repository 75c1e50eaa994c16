#pragma once

#include "engine/scene/Object.h"

namespace engine {

class Painter;

/// What an object of a page inherits from those above it.
struct Look {
    Rect clip;     ///< In canvas units; nothing shows, or is hit, outside it.
    Vec2 shift{0}; ///< Moves the picture alone.
    float alpha = 1;
    float brightness = 1;
    int order = 0;
    bool isGreyed = false;
    bool isInteractable = true;
    bool blocksPointer = true;
};

/// A component that takes part in a page. The UI calls it only while its canvas shows, so a hidden
/// page costs nothing.
class Widget : public Component {
public:
    /// Changes the look of this object and of all below it.
    virtual void influence(Look&) const {}
    virtual void influenceChildren(Look&) const {}

    /// Layout: before the children have had their turn, and after.
    virtual void prepare() {}
    virtual void arrange() {}
    /// Once a frame, after this object is arranged; on real time.
    virtual void animate(float /*seconds*/) {}

    /// Whether a press on its rectangle stops here.
    virtual bool catchesPointer() const { return false; }
    /// Whether it hides everything behind its rectangle.
    virtual bool isOpaque() const { return false; }
    virtual void paint(Painter&) {}
};

/// Calls `visit` with each live T on the object. T and its subclasses must be registered.
template <class T, class Visit>
void forEachLive(const Object& object, Visit&& visit) {
    static const ComponentType& wanted = ComponentType::of<T>();
    for (Component& component : object.components())
        if (component.isLive() && component.type().isA(wanted))
            visit(static_cast<T&>(component));
}

} // namespace engine
