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
class FrameLoop {
public:
    /// A longer frame counts as this long for everything but real time.
    static constexpr float MAX_FRAME_SECONDS = 1.0f / 3;

    /// A system joins the frame here, usually in its service's constructor. Listeners' exceptions are logged.
    static Signal<>& On(FramePhase phase);

    /// `realSeconds` is the host's clock, counted from start-up.
    static void RunFrame(double realSeconds);

    /// Ends this run: destroys every object, task and service. Another run may follow in the same process.
    static void Shutdown();
};

} // namespace Engine
