#include "engine/animation/TweenState.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// Takes a copy, since a callback may replace itself.
void Notify(Tween::Callback callback) {
    if (callback)
        Guarded("Tween callback", callback);
}

} // namespace

double TweenState::totalDuration() const {
    return loops == Tween::FOREVER ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void TweenState::Advance(float deltaTime) {
    const double step = deltaTime * timeScale;
    if (!backwards)
        return Seek(m_Position + step);
    const double time = std::max(m_Position - step, delay);
    playing = time > delay;
    Seek(time);
}

void TweenState::Seek(double time) {
    const bool atEnd = !backwards && time + Tween::TOLERANCE >= totalDuration();
    m_Position = atEnd ? totalDuration() : time;
    complete = false;
    if (m_Position < delay)
        return;

    const unsigned run = m_Run;
    if (isSequence())
        RunSteps(m_Position - delay);
    else
        ShowValue(m_Position - delay);
    const auto isUndisturbed = [&] { return isAlive() && run == m_Run && !complete; };
    if (isUndisturbed())
        Notify(onUpdate);
    if (atEnd && isUndisturbed())
        Finish();
}

void TweenState::Finish() {
    complete = true;
    playing = false;
    Notify(onComplete);
    if (complete && autoKill && !nested)
        killed = true;
}

float TweenState::Eased(double progress) const {
    const auto t = static_cast<float>(progress);
    return curve ? curve->Evaluate(t) : EvaluateEase(ease, t);
}

void TweenState::ShowValue(double time) {
    const bool atEnd = time + Tween::TOLERANCE >= duration * loops && loops != Tween::FOREVER;
    const double passes = atEnd || duration <= 0 ? std::max(loops, 1) : time / duration;
    const double pass = atEnd || duration <= 0 ? passes - 1 : std::floor(passes);
    const bool isReturning = loopType == LoopType::Yoyo && std::fmod(pass, 2) == 1;
    float progress = Eased(isReturning ? 1 - (passes - pass) : passes - pass);
    if (loopType == LoopType::Incremental)
        progress += static_cast<float>(pass);

    // A value that cannot be written would fail again in every frame.
    killed |= !Guarded("Tween", [&] {
        if (!std::exchange(m_HasBegun, true) && begin)
            begin();
        Show(progress, atEnd ? duration : time - pass * duration);
    });
}

void TweenState::Show(float progress, double seconds) {
    if (track)
        track(seconds);
    else
        apply(progress);
}

void TweenState::RunSteps(double time) {
    if ((curve || ease != Ease::Linear) && time < duration)
        time = duration * Eased(time / duration);

    const unsigned run = m_Run;
    while (m_NextStep < steps.size() && steps[m_NextStep].start <= time + Tween::TOLERANCE && isAlive() &&
           run == m_Run) {
        const size_t index = m_NextStep;
        const auto tween = steps[index].tween;
        if (!tween || !tween->isAlive() || tween->complete) {
            ++m_NextStep;
            Notify(steps[index].callback);
            continue;
        }
        tween->Seek(std::max(time - steps[index].start, 0.0));
        if (!tween->complete && tween->isAlive())
            return;
    }
}

void TweenState::Reset() {
    ++m_Run;
    m_Position = 0;
    m_HasBegun = false;
    m_NextStep = 0;
    complete = false;
    backwards = false;
    for (const Step& step : steps) {
        if (step.tween)
            step.tween->Reset();
    }
}

void TweenState::Rewind() {
    const bool hadBegun = m_HasBegun;
    Reset();
    m_HasBegun = hadBegun;
    if (!isSequence() && hadBegun)
        killed |= !Guarded("Tween", [&] { Show(Eased(0), 0); });
}

TweenRunner::TweenRunner() {
    // A service lives as long as the frame loop's listeners do.
    FrameLoop::On(FramePhase::Tweens).Add([this] { Update(UpdateType::Frame); });
    FrameLoop::On(FramePhase::AfterFixedStep).Add([this] { Update(UpdateType::Fixed); });
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween, UpdateType updateType) {
    m_Tweens[static_cast<int>(updateType)].push_back(std::move(tween));
}

void TweenRunner::Update(UpdateType updateType) {
    const float deltaTime = Time::deltaTime();
    auto& tweens = m_Tweens[static_cast<int>(updateType)];
    // Callbacks may add tweens: those wait for the next update.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.playing && !tween.nested && tween.isAlive())
            tween.Advance(deltaTime);
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->nested || !tween->isAlive(); });
}

void TweenRunner::ForEachOf(const Object& target, void (*action)(TweenState&)) {
    for (const auto& tweens : m_Tweens) {
        for (const auto& tween : tweens) {
            if (tween->target.get() == &target)
                action(*tween);
        }
    }
}

} // namespace Engine
