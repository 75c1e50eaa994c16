/*
 * Gives user interface tests a page to open, look things up in and touch. open() spawns the markup
 * on a canvas and runs a frame, so that bounds are ready for the lookups, which need an open page
 * and names that exist in it. Each touch is converted to pixels, queued and followed by a frame.
 */
#pragma once

#include "engine/scene/Input.h"
#include "engine/ui/Geometry.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>

/// One canvas, and a finger that works in canvas units.
class PageTest : public testing::Test {
protected:
    using Kind = engine::PointerEvent::Kind;
    using Vec2 = engine::Vec2;

    void open(std::string_view contents) {
        // Replaces only the reference: a page opened before stays in the world until it is
        // destroyed.
        page = test.spawn(fmt::format("<object><Canvas/>{}</object>", contents));
        test.runFrames();
    }

    engine::Object& at(std::string_view name) { return *page->find(name); }
    template <class T>
    T& the(std::string_view name) {
        return *at(name).get<T>();
    }
    engine::Rect boundsOf(std::string_view name) { return engine::canvasBounds(at(name)); }
    /// Listeners need an owner.
    engine::Component* owner() { return page->get<engine::Component>().get(); }

    void touch(Kind kind, Vec2 point, bool isFromKeys = false) {
        engine::service<engine::Input>().push({kind, engine::canvasToPixels(point), isFromKeys});
        test.runFrames();
    }
    void tap(Vec2 point, bool isFromKeys = false) {
        touch(Kind::Down, point, isFromKeys);
        touch(Kind::Up, point, isFromKeys);
    }
    /// Over ten frames, and leaves the finger down.
    void pull(Vec2 from, Vec2 to, bool isFromKeys = false) {
        touch(Kind::Down, from, isFromKeys);
        // Moves a tenth of the way each frame, so the last move lands on the end point.
        for (int i = 1; i <= 10; ++i)
            touch(Kind::Move, glm::mix(from, to, float(i) / 10), isFromKeys);
    }
    void drag(Vec2 from, Vec2 to, bool isFromKeys = false) {
        pull(from, to, isFromKeys);
        touch(Kind::Up, to, isFromKeys);
    }

    TestWorld test;
    engine::Ref<engine::Object> page;
};
