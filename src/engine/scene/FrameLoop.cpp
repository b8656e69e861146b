#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <array>

#include "engine/core/Service.h"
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

void AdvanceClocks(Clocks& clocks, double realSeconds) {
    const double elapsed = std::min<double>(realSeconds - clocks.real, FrameLoop::MAX_FRAME_SECONDS);
    ++clocks.frameCount;
    // A frame of no length keeps the last delta: nothing in the game expects a step of 0.
    if (elapsed <= 0)
        return;
    clocks.real = realSeconds;
    clocks.unscaled += elapsed;
    clocks.scaled += elapsed * clocks.scale;
    clocks.unscaledDelta = static_cast<float>(elapsed);
    clocks.scaledDelta = static_cast<float>(elapsed * clocks.scale);
}

/// The float nearest 0.01 is a little short of it, which would add a step now and then.
double ExactStep(const Clocks& clocks) {
    return std::round(clocks.fixedDelta * 1e6) / 1e6;
}

bool IsFixedStepDue(const Clocks& clocks) {
    constexpr double tolerance = 1e-7;
    return clocks.fixed + ExactStep(clocks) <= clocks.scaled + tolerance;
}

void RunFixedStep(Clocks& clocks, ComponentSchedule& components) {
    clocks.fixed += ExactStep(clocks);
    clocks.inFixedStep = true;
    Run(FramePhase::BeforeFixedStep);
    components.RunStarts();
    components.RunFixedUpdates();
    TaskRunner::Resume(TaskMoment::FixedStep);
    Run(FramePhase::AfterFixedStep);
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
    AdvanceClocks(clocks, realSeconds);
    TaskRunner::BeginFrame();

    components.RunStarts();
    Run(FramePhase::Input);
    while (IsFixedStepDue(clocks))
        RunFixedStep(clocks, components);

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
