#pragma once

#include "engine/core/Signal.h"

namespace Engine {

/// The points of a frame at which the engine's systems do their work.
enum class FramePhase { Input, BeforeFixedStep, AfterFixedStep, Tweens, Layout, Render, FrameEnd, Count };

/// One frame, the same under every host:
///
///   starts; Input
///   for each fixed step that is due: BeforeFixedStep; starts; FixedUpdate; fixed-step tasks; AfterFixedStep
///   starts; Update; frame tasks; Tweens
///   starts; Animate, pass by pass; LateUpdate
///   Layout; Render; end-of-frame tasks
///   deferred destructions; scene changes; FrameEnd
///
/// Fixed steps keep to the host's clock, and in each the game's `Clock` reads the step's own moment, or the stamp of
/// the press that the step delivers. So what they compute does not depend on how the frames fall.
class FrameLoop {
public:
    /// A longer frame counts as this long for everything but real time and the fixed steps.
    static constexpr float MAX_FRAME_SECONDS = 1.0f / 3;
    /// The fixed steps of a stall are all made up for, unless it is longer than this.
    static constexpr double MAX_CATCH_UP_SECONDS = 5;

    /// A system joins the frame here, usually in its service's constructor. Listeners' exceptions are logged.
    static Signal<>& On(FramePhase phase);

    /// `realSeconds` is the host's clock, counted from start-up.
    static void RunFrame(double realSeconds);

    /// Ends this run: destroys every object, task and service. Another run may follow in the same process.
    static void Shutdown();
};

} // namespace Engine
