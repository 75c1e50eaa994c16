#pragma once

#include "engine/ui/Widget.h"

#include <functional>

namespace engine {

class ScrollArea;

/// A column of entries of any number that costs as the rows in view: copies of one template, made
/// as they scroll into view and filled again with other entries as theirs leave it. It sits on the
/// content of a ScrollArea, beside the content's ColumnLayout, which places the rows between two
/// spacers that stand in for the entries without a row. The content holds nothing else.
class RecyclingList final : public Widget {
public:
    /// Fills a row with the entry at that index. `arriving` holds for the rows that show when the
    /// entries are given or grow, which a page may pop in.
    using Fill = std::function<void(Object& row, size_t index, bool arriving)>;

    /// The list on the content, added if it has none.
    static RecyclingList& on(Object& content);

    /// Replaces the entries. The rows stay where the list is scrolled to.
    void show(Ref<Object> rowTemplate, size_t count, Fill fill);
    /// More entries at the end; the rows that show keep theirs.
    void grow(size_t count);
    void clear() { show(rowTemplate_, 0, {}); }
    size_t count() const { return count_; }

    /// Where the row of the entry is, or would be, in canvas units.
    Rect boundsOf(size_t index) const;
    /// Calls `visit(row, index)` for each row that holds an entry.
    void forEachRow(const std::function<void(Object&, size_t)>& visit) const;

    void prepare() override;

private:
    struct Shown {
        size_t index = 0;
        Ref<Object> row;
    };

    /// Takes that many entries, those beyond the present ones of the template's height.
    void resize(size_t count);
    float spacing() const;
    float topPadding() const;
    ScrollArea* area() const;
    /// How far the window's top edge is below the first entry's.
    double windowTop() const;
    /// The entries from `first` to before `end` that are in view or near it.
    std::pair<size_t, size_t> wanted() const;
    void showRange(size_t first, size_t end);
    Ref<Object> freeRow();
    void fillRow(Object& row, size_t index);
    void measure(size_t index, const Object& row);
    void sizeSpacers();
    Ref<Object> spacer(Ref<Object>& held, std::string_view name);

    // The heights of the entries, with the spacing after each, as a Fenwick tree of their sums.
    void setHeight(size_t index, float height);
    /// The length of the entries before `index`.
    double offsetOf(size_t index) const;
    /// The entry at that distance from the first one's top.
    size_t indexAt(double offset) const;

    Ref<Object> rowTemplate_;
    Fill fill_;
    size_t count_ = 0;
    std::vector<float> heights_;
    std::vector<double> sums_;
    std::vector<Ref<Object>> rows_; ///< Every row made, in use or not.
    std::vector<Ref<Object>> idle_; ///< Made, and holding no entry.
    std::vector<Shown> shown_;      ///< By index.
    Ref<Object> above_, below_;
    size_t first_ = 0, end_ = 0;
    bool arriving_ = false;
    /// What entries above the window have grown by since the content last moved to make up for it.
    float growthAbove_ = 0;
};

} // namespace engine
