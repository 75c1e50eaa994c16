/*
 * Answers what can be pressed and read by going through a fresh survey of the Ui, and scrolls
 * controls into view on request. Presses are tried with the same targeting that PointerRouter
 * uses, so a control is reported only with a point where a real press would reach it.
 * reachControl() ties the parts together: it matches names and labels, prefers what already shows,
 * and otherwise scrolls and looks again.
 */
#include "engine/ui/Inspection.h"

#include "engine/scene/World.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

#include <algorithm>

namespace engine {
namespace {

/// Where to try a control, as shares of the part of it that shows.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f},   {0.5f, 0.8f},   {0.5f, 0.2f},
                            {0.2f, 0.5f},   {0.8f, 0.5f},   {0.05f, 0.05f},
                            {0.95f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}};

Rect visiblePart(const DisplayList::Entry& entry) {
    // The result has no area when the widget is scrolled or masked away entirely.
    return intersection(canvasBounds(entry.widget->object()), entry.look.clip);
}

std::string labelOf(Object& control) {
    for (const Ref<Text>& text : control.getAllBelow<Text>())
        if (text->isLive() && !text->text.empty())
            return text->plainText();
    return {};
}

bool isUsableControl(const DisplayList::Entry& entry) {
    const auto* control = dynamic_cast<const Control*>(entry.widget);
    return control && control->interactable && control->catchesPointer();
}

std::optional<Vec2> findFreePoint(const DisplayList& list, const DisplayList::Entry& entry) {
    const Rect part = visiblePart(entry);
    // The centre comes first, then points further out, for controls that are partly covered. For a
    // visible part from (0, 0) to (200, 100) the first tries are (100, 50) and (100, 80).
    for (const Vec2 probe : kProbes) {
        const Vec2 point = part.min + part.size() * probe;
        if (PointerRouter::targetAt(list, point).get() == &entry.widget->object())
            return point;
    }
    return {};
}

ControlReport findPressable(Ref<Object> object) {
    // The reports are made anew here, since scrolling has moved things since the last ones.
    const std::vector<ControlReport> reports = pressableControls();
    const auto found = std::ranges::find(reports, object, &ControlReport::object);
    return found == reports.end() ? ControlReport{} : *found;
}

std::vector<Ref<Object>> controlsCalled(std::string_view nameOrLabel) {
    std::vector<Ref<Object>> found;
    // Clipped widgets stay in the survey, so controls that are scrolled out of view are found too.
    // Those under a switched-off or fully transparent object are not.
    for (const DisplayList::Entry& entry : service<Ui>().survey().entries()) {
        Object& object = entry.widget->object();
        if (isUsableControl(entry) &&
            (object.name == nameOrLabel || labelOf(object) == nameOrLabel))
            found.emplace_back(object);
    }
    return found;
}

} // namespace

std::vector<ControlReport> pressableControls() {
    const DisplayList& list = service<Ui>().survey();
    std::vector<ControlReport> reports;
    for (const DisplayList::Entry& entry : list.entries()) {
        Object& object = entry.widget->object();
        // An object with several controls has its entries side by side, as they share a look and
        // follow one another in sequence. Comparing with the last report is therefore enough to
        // list it once.
        if (!isUsableControl(entry) || (!reports.empty() && reports.back().object.get() == &object))
            continue;
        if (const auto point = findFreePoint(list, entry))
            reports.push_back({object, object.name, labelOf(object), canvasToPixels(*point)});
    }
    return reports;
}

std::vector<TextReport> readableTexts() {
    std::vector<TextReport> reports;
    for (const DisplayList::Entry& entry : service<Ui>().survey().entries()) {
        auto* text = dynamic_cast<Text*>(entry.widget);
        // This tests the text's own colour and clip, but not what lies in front of it.
        if (!text || text->text.empty() || text->color.a <= 0 || !hasArea(visiblePart(entry)))
            continue;
        const TextLayout& layout = text->layout();
        reports.push_back({text->object(), text->plainText(), layout.fontSize, layout.overflows,
                           layout.lacksGlyph});
    }
    return reports;
}

void scrollIntoView(const Object& object) {
    // Areas are scrolled from the innermost outward, as an area may itself sit inside another that
    // has to move.
    for (Ref<Object> above = object.parent(); above; above = above->parent())
        forEachLive<ScrollArea>(*above, [&](ScrollArea& area) { area.reveal(object); });
}

ControlReport reachControl(std::string_view nameOrLabel) {
    const std::vector<Ref<Object>> candidates = controlsCalled(nameOrLabel);
    // Of several rows of a list with the same name, the first that shows is the one meant.
    for (const ControlReport& report : pressableControls())
        if (std::ranges::count(candidates, report.object) > 0)
            return report;
    // Scrolling stays in effect for candidates that turn out to be unreachable, so the view may
    // have moved even when the result is empty.
    for (const Ref<Object>& candidate : candidates) {
        scrollIntoView(*candidate);
        if (const ControlReport report = findPressable(candidate); report.object)
            return report;
    }
    return {};
}

} // namespace engine
