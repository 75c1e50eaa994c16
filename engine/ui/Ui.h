#pragma once

#include "engine/scene/Roster.h"
#include "engine/scene/System.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class Canvas;
class Painter;
class TextInput;

/// Runs the pages that show: input at the start of a frame, layout at its end. Only its
/// drawing, which is the renderer's overlay, needs a graphics context. The first canvas brings it
/// into being.
class Ui final : public System {
public:
    Ui();
    ~Ui() override;

    Ref<TextInput> focused; ///< The field that has the keyboard.

    /// What shows at this moment. Each call overwrites the last one's list.
    const DisplayList& survey();

    /// The live canvases, in the order they were enabled.
    Roster<Canvas>& canvases() { return canvases_; }

    void onPhase(Phase phase) override;

private:
    void readInput();
    void update(Object& object, float seconds);

    Roster<Canvas> canvases_;
    DisplayList list_;
    PointerRouter router_;
    std::unique_ptr<Painter> painter_;
};

} // namespace engine
