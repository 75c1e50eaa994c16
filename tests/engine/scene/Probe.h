/*
 * Gives scene tests a component that records its own life. Create, enable, start, disable and
 * destroy go into a shared log in the form "probe.create", while steps, frames and ticks are only
 * counted. Tests read the log through takeCalls() and the counters directly.
 */
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

struct ProbeRow {
    std::string label;
    engine::Ref<engine::Object> target;
};
RECORD(ProbeRow, label, target)

/// Writes down every call that it gets.
class Probe : public engine::Component {
public:
    // One log for all probes, so it keeps the order across objects and outlives them.
    static inline std::vector<std::string> calls;
    /// The calls since the last time, joined by blanks.
    static std::string takeCalls();

    float amount = 0;
    engine::Ref<engine::Object> partner;
    std::vector<ProbeRow> rows;
    engine::Event<> onPoke;
    engine::Event<float> onSlide;

    int steps = 0;
    int frames = 0;
    int ticks = 0;
    std::function<void()> everyFrame;

    void Tick() { ++ticks; }
    void SetAmount(float value) { amount = value; }
    void Vanish() { object().destroy(); }

private:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onStep() override { ++steps; }
    void onFrame() override;

    void note(const char* call) { calls.push_back(object().name + '.' + call); }
};

class Needy : public engine::Component {
public:
    engine::Ref<Probe> probe;
};
