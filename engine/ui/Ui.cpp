/*
 * Drives the widgets by phase: input goes to the router and the focused field, and at the finish
 * every outermost canvas is fitted and its tree updated. Drawing uses the list that the last
 * survey() left.
 */
#include "engine/ui/Ui.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/paint/Painter.h"

namespace engine {

Ui::Ui() : painter_(std::make_unique<Painter>()) {
    service<Renderer>().setOverlay([this](FrameStats& stats) { painter_->draw(list_, stats); },
                                   [this] { return survey().coversDisplay(); });
}

// Defined here because Painter is incomplete in the header, and its unique_ptr needs the full type
// to delete it.
Ui::~Ui() = default;

const DisplayList& Ui::survey() {
    list_.clear();
    canvases_.forEach([&](Canvas& canvas) {
        if (canvas.isOutermost()) {
            canvas.fitDisplay();
            list_.add(canvas.object());
        }
    });
    list_.finish();
    return list_;
}

void Ui::onPhase(Phase phase) {
    if (phase == Phase::Input)
        readInput();
    if (phase == Phase::Finish)
        canvases_.forEach([&](Canvas& canvas) {
            if (canvas.isOutermost()) {
                canvas.fitDisplay();
                update(canvas.object(), Time::realDelta());
            }
        });
}

void Ui::readInput() {
    auto& input = service<Input>();
    input.dispatchPointerEvents([&](const PointerEvent& event) { router_.handle(event); });
    if (input.wheel() != 0)
        router_.turnWheel(input.pointer(), input.wheel());
    // Pointer events have run by now and may have hidden the field, so a fresh survey decides
    // whether it still shows.
    if (focused && !(focused->interactable && survey().find(*focused)))
        focused = nullptr;
    if (focused)
        focused->readKeyboard();
}

void Ui::update(Object& object, float seconds) {
    if (!isSwitchedOn(object))
        return;
    // Parents prepare before their children and arrange after them, so arrange() can build on
    // children that are finished for this frame.
    forEachLive<Widget>(
        object, [](Widget& widget) { guarded(widget.type().name(), [&] { widget.prepare(); }); });
    for (Object& child : object.children())
        update(child, seconds);
    forEachLive<Widget>(object, [&](Widget& widget) {
        guarded(widget.type().name(), [&] {
            widget.arrange();
            widget.animate(seconds);
        });
    });
}

} // namespace engine
