/*
 * Shows a long column through a few reused rows. prepare() measures the rows on show, asks
 * wanted() which entries lie near the window, lets showRange() move rows between shown_ and idle_,
 * then sizes the two spacers and makes up for growth above the window. Heights are kept twice,
 * plainly in heights_ and with the spacing in the Fenwick tree sums_, so they must change
 * together, through resize() or setHeight(). Offsets run down from the first entry's top, while
 * canvas y runs up.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/content/Register.h"
#include "engine/scene/Time.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollArea.h"

#include <bit>

namespace engine {
namespace {

/// What an entry is taken to measure before its row has shown, at the least: a template that has
/// no height of its own would otherwise ask for a row for every entry.
constexpr float kShortestGuess = 48;
/// Rows are kept this far beyond the window, as a share of its height.
constexpr float kMarginShare = 0.25f;
constexpr float kSameHeight = 0.01f;

bool isUsable(const Ref<Object>& row) {
    return row && !row->isDoomed();
}

} // namespace

COMPONENT(RecyclingList, Widget) {}

RecyclingList& RecyclingList::on(Object& content) {
    const Ref<RecyclingList> list = content.get<RecyclingList>();
    return list ? *list : content.add<RecyclingList>();
}

void RecyclingList::show(Ref<Object> rowTemplate, size_t count, Fill fill) {
    // Rows copied from another template cannot be reused, so they go. With the same template they
    // turn idle and are filled again.
    if (rowTemplate != rowTemplate_) {
        for (const Ref<Object>& row : rows_)
            if (row)
                row->destroy();
        rows_.clear();
        idle_.clear();
        shown_.clear();
    }
    for (const Shown& each : std::exchange(shown_, {}))
        idle_.push_back(each.row);
    std::erase_if(idle_, [](const Ref<Object>& row) { return !isUsable(row); });
    for (const Ref<Object>& row : idle_)
        row->setActive(false);
    rowTemplate_ = rowTemplate;
    fill_ = std::move(fill);
    count_ = rowTemplate ? count : 0;
    // Emptied first, or resize() would keep the heights measured for the old entries.
    heights_.clear();
    resize(count_);
    first_ = end_ = 0;
    arriving_ = true;
    // prepare() returns early for an empty list, so the spacers are fitted here too: with no
    // entries both are switched off.
    sizeSpacers();
    prepare(); // The rows in view come with the entries, as in a list that makes them all.
}

void RecyclingList::grow(size_t count) {
    arriving_ = arriving_ || count > count_;
    resize(count);
    prepare();
}

void RecyclingList::resize(size_t count) {
    const float guess = rowTemplate_ ? std::max(rowTemplate_->size().y, kShortestGuess) : 0;
    count_ = count;
    heights_.resize(count, guess);
    // Slot `at` holds the sum of the `at & -at` entries that end with entry at - 1. Slot 0 stays
    // 0.
    sums_.assign(count + 1, 0);
    const double gap = spacing();
    for (size_t at = 1; at <= count; ++at) {
        sums_[at] += heights_[at - 1] + gap;
        // A finished slot passes its sum on to the next one that covers it, so one pass builds the
        // tree. Three entries of 48 with a gap of 2 give slots of 50, 100 and 50.
        if (const size_t up = at + (at & -at); up <= count)
            sums_[up] += sums_[at];
    }
}

Rect RecyclingList::boundsOf(size_t index) const {
    const Rect content = canvasBounds(object());
    // An index past the end gives a rectangle of no height below the last entry.
    const float top = content.max.y - topPadding() - float(offsetOf(index));
    const float height = index < count_ ? heights_[index] : 0;
    return {{content.min.x, top - height}, {content.max.x, top}};
}

void RecyclingList::forEachRow(const std::function<void(Object&, size_t)>& visit) const {
    // The visit runs inside this loop, so it must not call show() or grow(), which rebuild shown_.
    for (const Shown& each : shown_)
        if (isUsable(each.row))
            visit(*each.row, each.index);
}

void RecyclingList::prepare() {
    if (count_ == 0 || !fill_)
        return;
    // Rows can change height after they were filled. The sums must know before wanted() looks
    // entries up by offset.
    for (const Shown& each : shown_)
        if (isUsable(each.row))
            measure(each.index, *each.row);
    const auto [first, end] = wanted();
    if (first != first_ || end != end_ || arriving_)
        showRange(first, end);
    first_ = first;
    end_ = end;
    arriving_ = false;
    // After the rows are filled, since measuring them moves the offsets, and after first_ and
    // end_, which it reads.
    sizeSpacers();
    // What grew above the window would push the rows in it down.
    if (ScrollArea* const scrolling = area(); scrolling && growthAbove_ != 0)
        scrolling->shift({0, growthAbove_});
    growthAbove_ = 0;
}

float RecyclingList::spacing() const {
    const Ref<LineLayout> layout = object().get<LineLayout>();
    return layout ? layout->spacing : 0;
}

float RecyclingList::topPadding() const {
    const Ref<LineLayout> layout = object().get<LineLayout>();
    return layout ? layout->padding.top : 0;
}

ScrollArea* RecyclingList::area() const {
    const Ref<Object> holder = object().parent();
    return holder ? holder->get<ScrollArea>().get() : nullptr;
}

double RecyclingList::windowTop() const {
    const ScrollArea* const scrolling = area();
    const Rect window = canvasBounds(scrolling ? scrolling->object() : object());
    // With the content's top at 900, the window's at 600 and a padding of 20, the window starts
    // 280 below the first entry's top.
    return canvasBounds(object()).max.y - window.max.y - topPadding();
}

std::pair<size_t, size_t> RecyclingList::wanted() const {
    const ScrollArea* const scrolling = area();
    const float height = canvasBounds(scrolling ? scrolling->object() : object()).size().y;
    const float margin = height * kMarginShare;
    // The area coasts after the rows are chosen: those that it brings in this frame are made now.
    const float coast = scrolling ? scrolling->velocity.y * Time::realDelta() : 0;
    // The coast widens only the side being scrolled to. For a window 800 high the margin is 200,
    // and content rising by 20 in this frame takes entries from top - 200 to top + 1020.
    const double top = windowTop();
    const size_t first = indexAt(top - margin + std::min(coast, 0.0f));
    const size_t last = indexAt(top + height + margin + std::max(coast, 0.0f));
    return {first, std::min(last + 1, count_)};
}

void RecyclingList::showRange(size_t first, size_t end) {
    std::vector<Shown> kept;
    for (const Shown& each : std::exchange(shown_, {})) {
        if (each.index >= first && each.index < end && isUsable(each.row))
            kept.push_back(each);
        else
            idle_.push_back(each.row);
    }
    std::erase_if(idle_, [](const Ref<Object>& row) { return !isUsable(row); });
    // shown_ was in index order, so kept is too, and one cursor finds every match. For the range
    // from 3 to before 7 with 4 and 5 kept, 3 and 6 take free rows.
    auto next = kept.begin();
    for (size_t index = first; index < end; ++index) {
        if (next != kept.end() && next->index == index) {
            shown_.push_back(*next++);
            continue;
        }
        const Ref<Object> row = freeRow();
        shown_.push_back({index, row});
        fillRow(*row, index);
    }
    // Only what is left over is switched off, so a row that passes straight to another entry stays
    // active.
    for (const Ref<Object>& row : idle_)
        row->setActive(false);
    // In the column's order: the spacer above, the rows, the spacer below.
    spacer(above_, "Above")->setParent(object());
    for (const Shown& each : shown_)
        each.row->setParent(object());
    spacer(below_, "Below")->setParent(object());
}

Ref<Object> RecyclingList::freeRow() {
    if (idle_.empty())
        return rows_.emplace_back(instantiate(rowTemplate_, object()));
    const Ref<Object> row = idle_.back();
    idle_.pop_back();
    return row;
}

void RecyclingList::fillRow(Object& row, size_t index) {
    row.setActive(true);
    fill_(row, index, arriving_);
    // Without this, measure() would read the height that the row had before it was filled.
    rebuildLayout(row);
    measure(index, row);
}

void RecyclingList::measure(size_t index, const Object& row) {
    const float height = row.size().y;
    if (index >= count_ || std::abs(height - heights_[index]) <= kSameHeight)
        return;
    // Only an entry that ends at or above the window's top counts. This is asked before
    // setHeight() moves that end; growing from 48 to 80 adds 32, and shrinking subtracts.
    if (offsetOf(index + 1) <= windowTop())
        growthAbove_ += height - heights_[index];
    setHeight(index, height);
}

void RecyclingList::sizeSpacers() {
    const auto fitSpacer = [](Object& spacer, bool isUsed, double length) {
        spacer.setActive(isUsed);
        if (isUsed && std::abs(spacer.size().y - float(length)) > kSameHeight)
            setLength(spacer, 1, float(length));
    };
    // The column sets a gap beside each spacer, so a spacer is one gap shorter than its entries'
    // sum. Three entries of 50 with gaps of 8 sum to 174, and their spacer is 166.
    const double gap = spacing();
    fitSpacer(*spacer(above_, "Above"), first_ > 0, offsetOf(first_) - gap);
    fitSpacer(*spacer(below_, "Below"), end_ < count_, offsetOf(count_) - offsetOf(end_) - gap);
}

Ref<Object> RecyclingList::spacer(Ref<Object>& held, std::string_view name) {
    if (!isUsable(held))
        held = Object::create(std::string(name), object());
    return held;
}

void RecyclingList::setHeight(size_t index, float height) {
    const double change = double(height) - heights_[index];
    heights_[index] = height;
    // Visits just the slots that cover the entry: for index 4 of 10 these are 5, 6 and 8.
    for (size_t at = index + 1; at <= count_; at += at & -at)
        sums_[at] += change;
}

double RecyclingList::offsetOf(size_t index) const {
    double sum = 0;
    // For index 7 this adds slots 7, 6 and 4, which cover entry 6, entries 4 and 5, and entries 0
    // to 3.
    for (size_t at = std::min(index, count_); at > 0; at -= at & -at)
        sum += sums_[at];
    return sum;
}

size_t RecyclingList::indexAt(double offset) const {
    // At zero, count_ - 1 below would wrap round.
    if (count_ == 0)
        return 0;
    size_t before = 0; // The entries that end at or above the offset.
    // Each step taken skips a block that ends by the offset, and the rest is measured from there.
    // For three entries of 50 and an offset of 120, the step of 2 leaves 20, slot 3 holds more
    // than that, and the answer is entry 2.
    for (size_t step = std::bit_floor(count_); step > 0; step /= 2)
        if (before + step <= count_ && sums_[before + step] <= offset) {
            before += step;
            offset -= sums_[before];
        }
    // An offset past the end gives the last entry; a negative one takes no step and gives entry 0.
    return std::min(before, count_ - 1);
}

} // namespace engine
