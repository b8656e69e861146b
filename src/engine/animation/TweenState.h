#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/AnimationCurve.h"

namespace Engine {

/// What a Tween handle points at: a playhead, and either a value to move or the steps of a sequence.
class TweenState {
public:
    struct Step {
        double start = 0;
        Tween::Callback callback;
        std::shared_ptr<TweenState> tween;
    };

    void Advance(float deltaTime);
    /// Moves the playhead to `time` seconds from the beginning of the delay, and runs what is due there.
    void Seek(double time);
    /// Back to the beginning without showing it; the start value will be read again.
    void Reset();
    void Rewind();
    /// Delay and all passes; infinite for an endless tween.
    double totalDuration() const;
    bool isAlive() const { return !killed && !target.isExpired(); }
    bool isSequence() const { return !apply && !track; }

    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    Ref<AnimationCurve> curve;
    float timeScale = 1;
    bool autoKill = true;
    Handle<Object> target;

    Tween::Callback begin;
    std::function<void(float)> apply;  ///< Empty for a sequence.
    std::function<void(double)> track; ///< In place of `apply`, given the seconds into the pass.
    std::vector<Step> steps;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;

    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool killed = false;
    bool nested = false; ///< Run by a sequence rather than by the runner.

private:
    float Eased(double progress) const;
    void ShowValue(double time);
    void Show(float progress, double seconds);
    void RunSteps(double time);
    void Finish();

    double m_Position = 0;
    bool m_HasBegun = false;
    size_t m_NextStep = 0;
    unsigned m_Run = 0; ///< Changes at each reset, so that a seek notices when its own callback restarts it.
};

/// Owns and advances every tween of the run.
class TweenRunner {
public:
    TweenRunner();

    void Add(std::shared_ptr<TweenState> tween, UpdateType updateType);
    void ForEachOf(const Object& target, void (*action)(TweenState&));

private:
    void Update(UpdateType updateType);

    std::vector<std::shared_ptr<TweenState>> m_Tweens[2]; ///< By update type.
};

} // namespace Engine
