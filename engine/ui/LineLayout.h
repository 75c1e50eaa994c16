#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Children one after another, each at its own size. One that is anchored to stretch across the
/// line ("wide" in a column, "tall" in a row) keeps doing so; the others follow `align`.
class LineLayout : public Layout {
public:
    float spacing = 0;
    bool share = false; ///< Every child gets the same part of the length.

    void prepare() override;

protected:
    explicit LineLayout(int axis) : axis_(axis) {}

    void place() override;

private:
    float growthOf(const Object& child) const;
    float contentLength() const;

    int axis_;
};

/// Left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) { align.share.y = 1; }
};

} // namespace engine
