#pragma once

#include "engine/ui/Geometry.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Lays out the object and everything active below it now, shown or not, rather than at the frame's
/// end.
void rebuildLayout(Object& object);

/// Places its object's active children. It does so only when they, their sizes or its own size
/// have changed, so a child can be animated in between.
class Layout : public Widget {
public:
    Insets padding;
    Alignment align;
    bool fit = false; ///< Takes the length that the children need.

    void arrange() final;
    /// Makes the next arrange() place the children whether or not anything has changed.
    void invalidate() { placed_.clear(); }

protected:
    struct Item {
        Handle object;
        Vec2 size;

        bool operator==(const Item&) const = default;
    };

    virtual void place() = 0;

    /// The children that take part.
    template <class Visit>
    void forEachItem(Visit&& visit) const {
        for (Object& child : object().children())
            if (takesPart(child))
                visit(child);
    }
    Vec2 innerSize() const { return object().size() - padding.total(); }
    /// How far from the left or the top edge something of that length starts.
    float startOf(int axis, float length) const;
    /// Puts the child's left or top edge that far from this object's.
    static void put(Object& child, int axis, float distance);

private:
    static bool takesPart(const Object& child);
    void survey(std::vector<Item>& items) const;

    std::vector<Item> placed_;
    std::vector<Item> present_;
};

/// Says how the layout above treats this object.
class LayoutItem final : public Component {
public:
    bool ignore = false;
    float grow = 0; ///< In a row or column, its share of the length that the others leave.
};

} // namespace engine
