#pragma once

#include "engine/ui/Widget.h"

#include <span>

namespace engine {

/// The widgets that show, from back to front, each with the look that it inherits. Drawing, hit
/// tests and inspection all read this, so they cannot disagree. Good until objects are destroyed.
class DisplayList {
public:
    struct Entry {
        Widget* widget = nullptr;
        Look look;
        size_t sequence = 0;
    };

    void clear() { entries_.clear(); }
    void add(const Object& outermostCanvas);
    /// Sorts what was added, and drops what lies behind a widget that hides the whole display.
    void finish();

    std::span<const Entry> entries() const { return entries_; }
    /// Whether nothing of the world behind the pages can be seen.
    bool coversDisplay() const { return coversDisplay_; }

    /// The foremost entry that catches the pointer at that canvas point, or null.
    const Entry* hit(Vec2 point) const;
    const Entry* find(const Widget& widget) const;

private:
    void collect(const Object& object, Look look);

    std::vector<Entry> entries_;
    bool coversDisplay_ = false;
};

/// Whether the object is active and holds no canvas that is off.
bool isSwitchedOn(const Object& object);

} // namespace engine
