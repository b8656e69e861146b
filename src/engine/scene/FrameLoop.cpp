#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <array>

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentSchedule.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct Phases {
    std::array<Signal<>, static_cast<std::size_t>(FramePhase::Count)> signals;
};

void Run(FramePhase phase) {
    FrameLoop::On(phase).RaiseGuarded("Frame");
}

/// Covers the rounding of sums of seconds, and is far below anything that a host measures.
constexpr double TOLERANCE = 1e-7;

Milliseconds MomentAt(double realSeconds) {
    return static_cast<Milliseconds>((realSeconds + TOLERANCE) * 1000);
}

void AdvanceClocks(Clocks& clocks, double realSeconds) {
    const double realElapsed = realSeconds - clocks.real;
    ++clocks.frameCount;
    // A frame of no length keeps the last delta: nothing in the game expects a step of 0.
    if (realElapsed <= 0)
        return;
    const double elapsed = std::min<double>(realElapsed, FrameLoop::MAX_FRAME_SECONDS);
    clocks.real = realSeconds;
    clocks.unscaled += elapsed;
    clocks.scaled += elapsed * clocks.scale;
    clocks.unscaledDelta = static_cast<float>(elapsed);
    clocks.scaledDelta = static_cast<float>(elapsed * clocks.scale);
    clocks.lastStep = std::max(clocks.lastStep, realSeconds - FrameLoop::MAX_CATCH_UP_SECONDS);
}

/// The float nearest 0.01 is a little short of it, which would add a step now and then.
double ExactStep(const Clocks& clocks) {
    return std::round(clocks.fixedDelta * 1e6) / 1e6;
}

/// A waiting press need not wait for its step to fall due: it may have the next one early.
bool IsFixedStepDue(const Clocks& clocks, const Input& input) {
    const double due = input.nextPressStamp() ? clocks.lastStep : clocks.lastStep + ExactStep(clocks);
    return due <= clocks.real + TOLERANCE;
}

/// The game's clock never passes a press that no fixed step has seen, so the step that sees it reads its stamp.
Milliseconds AdvanceClockTowards(double realSeconds, const Input& input) {
    const Milliseconds moment = MomentAt(realSeconds);
    Clock& clock = Service<Clock>();
    clock.AdvanceTo(std::min(moment, input.nextPressStamp().value_or(moment)));
    return clock.now();
}

void RunFixedStep(Clocks& clocks, Input& input, ComponentSchedule& components) {
    clocks.fixed += ExactStep(clocks);
    clocks.lastStep += ExactStep(clocks);
    clocks.inFixedStep = true;
    // Touches are read once for each frame number, so a step that shows something new needs one of its own.
    if (input.BeginFixedStep(AdvanceClockTowards(std::min(clocks.lastStep, clocks.real), input)))
        ++clocks.frameCount;

    Run(FramePhase::BeforeFixedStep);
    components.RunStarts();
    components.RunFixedUpdates();
    TaskRunner::Resume(TaskMoment::FixedStep);
    Run(FramePhase::AfterFixedStep);

    input.EndFixedStep();
    clocks.inFixedStep = false;
}

void Animate(ComponentSchedule& components) {
    using enum AnimationPass;
    for (const AnimationPass pass : {Animators, Skeletons, Followers, Particles}) {
        components.RunStarts();
        components.RunAnimation(pass);
    }
}

} // namespace

Signal<>& FrameLoop::On(FramePhase phase) {
    return Service<Phases>().signals.at(static_cast<std::size_t>(phase));
}

void FrameLoop::RunFrame(double realSeconds) {
    Clocks& clocks = Service<Clocks>();
    ComponentSchedule& components = Service<ComponentSchedule>();
    Input& input = Service<Input>();
    AdvanceClocks(clocks, realSeconds);
    input.BeginFrame(MomentAt(clocks.real));
    TaskRunner::BeginFrame();

    components.RunStarts();
    Run(FramePhase::Input);
    while (IsFixedStepDue(clocks, input))
        RunFixedStep(clocks, input, components);
    AdvanceClockTowards(clocks.real, input);

    components.RunStarts();
    components.RunUpdates();
    TaskRunner::Resume(TaskMoment::Frame);
    Run(FramePhase::Tweens);
    Animate(components);
    components.RunLateUpdates();

    Run(FramePhase::Layout);
    Run(FramePhase::Render);
    TaskRunner::Resume(TaskMoment::EndOfFrame);
    World::FinishFrame();
    Run(FramePhase::FrameEnd);
}

void FrameLoop::Shutdown() {
    World::Clear();
    TaskRunner::StopAll();
    DestroyServices();
}

} // namespace Engine
