#pragma once

namespace Engine {

/// The frame loop's clocks, in seconds. Only `FrameLoop` writes them; the game reads them through `Time`.
struct Clocks {
    double real = 0;
    double unscaled = 0;
    double scaled = 0;
    double fixed = 0;
    /// When, on the host's clock, the last fixed step fell due.
    double lastStep = 0;
    /// Nominal before the first frame, because loops made during start-up keep the step that they see.
    float unscaledDelta = 1.0f / 70;
    float scaledDelta = 1.0f / 70;
    float fixedDelta = 0.01f;
    float scale = 1;
    int frameCount = 0;
    bool inFixedStep = false;
};

namespace Time {

/// Scaled time.
double time();
/// The frame's scaled length; inside a fixed step, the step's.
float deltaTime();

/// The frames' clamped lengths without the time scale.
double unscaledTime();
float unscaledDeltaTime();

/// The host's clock at the start of this frame. It runs on through stalls.
double realtimeSinceStartup();

/// The fixed steps' lengths, summed. The time scale does not touch them.
double fixedTime();
float fixedDeltaTime();
void setFixedDeltaTime(float seconds);

float timeScale();
void setTimeScale(float scale);

/// Grows with each frame, and with each fixed step in which the touches change.
int frameCount();

} // namespace Time
} // namespace Engine
